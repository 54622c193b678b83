// Runs inside the game's module: the save's mount, read back before the game starts, and its copy
// to the browser's storage after each save. One copy runs at a time; saves meanwhile make one more.
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("brawler-save");
  FS.syncfs(true, function (error) {
    if (error) console.log("web: the save could not be read from the browser's storage: " + error);
    removeRunDependency("brawler-save");
  });
});

Module.brawlerSave = { busy: false, again: false, copies: 0 };
Module.brawlerSyncSave = function () {
  var save = Module.brawlerSave;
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
