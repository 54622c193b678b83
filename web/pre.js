// Runs inside the game's module: the save's mount, read back from the browser's storage before the
// game starts, and its copy there after each save.
//
// The read holds the game back: it is a run dependency, so the runtime calls onRuntimeInitialized
// (and the page main) only once it is over, and nothing of the game (the store, the settings, the
// loader) reads /data before. A read that failed leaves the browser's copy as it is: this page
// then saves in memory only, as its fresh start would otherwise be copied over the kept progress.
Module.brawlerSave = { read: "reading", busy: false, again: false, copies: 0 };
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("brawler-save");
  FS.syncfs(true, function (error) {
    Module.brawlerSave.read = error ? "failed" : "done";
    if (error) {
      console.log("web: the save could not be read from the browser's storage (" + error +
        "); this page's saves stay in the page");
    }
    removeRunDependency("brawler-save");
  });
});

// One copy runs at a time; saves meanwhile make one more.
Module.brawlerSyncSave = function () {
  var save = Module.brawlerSave;
  if (save.read !== "done") return;
  if (save.busy) {
    save.again = true;
    return;
  }
  save.busy = true;
  FS.syncfs(false, function (error) {
    save.busy = false;
    if (error) console.log("web: the save did not reach the browser's storage: " + error);
    else save.copies++;
    if (save.again) {
      save.again = false;
      Module.brawlerSyncSave();
    }
  });
};

// QA commands separated by ';', run between two frames; the answers also go to the console.
Module.qa = function (text) {
  var status = ccall("brawler_qa", "number", ["string"], [text]);
  return { status: status, answers: UTF8ToString(ccall("brawler_qa_answers", "number", [], [])) };
};
