// Runs inside the game's module: one tab at a time, the save's mount, read back from the browser's
// storage before the game starts, and its copy there after each save.
//
// The read holds the game back: it is a run dependency, so the runtime calls onRuntimeInitialized
// (and the page main) only once it is over, and nothing of the game (the store, the settings, the
// loader) reads /data before. A read that failed leaves the browser's copy as it is: this page
// then saves in memory only, as its fresh start would otherwise be copied over the kept progress.
//
// Only the tab holding the game's lock reads and writes the save. A second tab waits until the
// player takes the game over; the first then finishes the save it has under way, lets its last
// copy reach the storage, stops and gives the lock up, and only then does the second read the
// save: so whatever the first tab bought is in what the second reads.
Module.brawlerSave = { read: "waiting", busy: false, again: false, copies: 0 };
Module.brawlerTab = { state: "waiting" };

(function () {
  var kLock = "brawler-game";
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(kLock) : null;

  function holdLock(lock, then) {
    Module.brawlerTab.state = "playing";
    then();
    return new Promise(function (release) { Module.brawlerTab.release = release; });
  }

  // Calls `then` once this tab holds the game; a second tab waits for the player's word first.
  Module.brawlerTakeGame = function (then) {
    if (!navigator.locks) {
      console.log("web: this browser cannot keep the game to one tab (no Web Locks here)");
      Module.brawlerTab.state = "playing";
      return then();
    }
    navigator.locks.request(kLock, { ifAvailable: true }, function (lock) {
      if (lock) return holdLock(lock, then);
      Module.brawlerTab.state = "elsewhere";
      Module.onOtherTab(function () {
        Module.brawlerTab.state = "taking";
        if (channel) channel.postMessage("take-over");
        return navigator.locks.request(kLock, function (taken) { return holdLock(taken, then); });
      });
    });
  };

  // Another tab asks for the game: the save under way is finished and copied, then the lock goes.
  function handOver() {
    var tab = Module.brawlerTab;
    if (tab.state !== "playing") return;
    tab.state = "handing";
    if (runtimeInitialized) ccall("brawler_settle_save", "number", [], []);
    var save = Module.brawlerSave;
    (function whenCopied() {
      if (save.busy || save.again) return setTimeout(whenCopied, 20);
      save.read = "handed";
      tab.state = "handed";
      Module.onTakenOver();
      tab.release();
    })();
  }
  if (channel) channel.onmessage = function (event) { if (event.data === "take-over") handOver(); };
})();

Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("brawler-save");
  Module.brawlerTakeGame(function () {
    Module.brawlerSave.read = "reading";
    FS.syncfs(true, function (error) {
      Module.brawlerSave.read = error ? "failed" : "done";
      if (error) {
        console.log("web: the save could not be read from the browser's storage (" + error +
          "); this page's saves stay in the page");
      }
      removeRunDependency("brawler-save");
    });
  });
});

// One copy runs at a time; saves meanwhile make one more. A copy that fails, as every one does
// once the site's storage was cleared under the page (its database connection is closing), opens
// the database afresh and copies again: the copy compares the page's files with what the storage
// holds, so a fresh database takes the whole save. When that fails too, the game is told, and
// its home screen says that progress is not being kept.
Module.brawlerSyncSave = function () {
  var save = Module.brawlerSave;
  if (save.read !== "done") return;
  if (save.busy) {
    save.again = true;
    return;
  }
  save.busy = true;
  copySave(true, function (error) {
    save.busy = false;
    if (error) console.log("web: the save did not reach the browser's storage: " + error);
    else save.copies++;
    ccall("brawler_save_copy_failed", null, ["number"], [error ? 1 : 0]);
    if (save.again) {
      save.again = false;
      Module.brawlerSyncSave();
    }
  });
};

function copySave(retry, done) {
  FS.syncfs(false, function (error) {
    if (!error || !retry) return done(error);
    console.log("web: the save did not reach the browser's storage (" + error +
      "); opening it afresh");
    delete IDBFS.dbs["/data"];
    copySave(false, done);
  });
}

// QA commands separated by ';', run between two frames; the answers also go to the console.
Module.qa = function (text) {
  var status = ccall("brawler_qa", "number", ["string"], [text]);
  return { status: status, answers: UTF8ToString(ccall("brawler_qa_answers", "number", [], [])) };
};
