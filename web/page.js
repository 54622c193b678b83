// The page around the game: the loading bar, the tap or click that starts sound where the browser
// asks for one, the game's flags from the page's address, the turn-your-phone screen, silence
// while hidden, fullscreen, and the offline copy.
"use strict";

// QA scripts (script=...) only from a page served on this machine, so that a link to a published
// page cannot run commands against a player's save.
function flagsFromAddress() {
  var query = new URLSearchParams(location.search);
  var flags = [];
  var local = ["localhost", "127.0.0.1", "[::1]"].indexOf(location.hostname) >= 0;
  if (query.has("script") && local) flags.push("-e", query.get("script"));
  ["seed", "language"].forEach(function (name) {
    if (query.has(name)) flags.push("--" + name, query.get(name));
  });
  return flags;
}

function soundNeedsTap() {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return false;
  var probe = new Context();
  var suspended = probe.state !== "running";
  probe.close();
  return suspended;
}

var cover = document.getElementById("cover");
var statusLine = document.getElementById("status");
var fill = document.getElementById("fill");
var touchScreen = matchMedia("(pointer: coarse)").matches;
var upright = matchMedia("(orientation: portrait) and (pointer: coarse)");

// The page's state for the game's own parts (pre.js) and for tests.
var brawlerPage = { started: false, stopped: false, paused: false, frames: 0 };

function audioContext() {
  return Module.SDL2 && Module.SDL2.audioContext;
}

// The game runs only while it can be played: not hidden, not upright, not handed to another tab.
// The loop pauses where it is, so the game resumes exactly there (the first frame after is
// clamped to a quarter second).
function updateRunning() {
  if (!brawlerPage.started) return;
  var pause = brawlerPage.stopped || upright.matches;
  if (pause !== brawlerPage.paused) {
    brawlerPage.paused = pause;
    if (pause) Module.pauseMainLoop();
    else Module.resumeMainLoop();
  }
  var context = audioContext();
  if (!context) return;
  if (pause || document.hidden) context.suspend();
  else context.resume();
}

function start() {
  if (brawlerPage.stopped) return;
  cover.style.display = "none";
  brawlerPage.started = true;
  Module.callMain(flagsFromAddress());
  document.getElementById("canvas").focus();
  updateRunning();
}

// Another tab took the game over (pre.js): this one stops where it is.
function stopForOtherTab() {
  brawlerPage.stopped = true;
  cover.style.display = "none";
  document.getElementById("elsewhereText").textContent = "The game went on in another tab";
  document.getElementById("elsewhere").className = "screen shown";
  updateRunning();
}

// The button that takes the game back from another tab, here or after a take-over.
function offerPlayHere(onPlay) {
  document.getElementById("elsewhere").className = "screen shown";
  document.getElementById("playHere").onclick = function () {
    if (brawlerPage.stopped) return location.reload();
    document.getElementById("elsewhere").className = "screen";
    onPlay();
  };
}

function setUpFullscreen() {
  var button = document.getElementById("fullscreen");
  if (!document.fullscreenEnabled) return;
  button.hidden = false;
  button.addEventListener("pointerdown", function (event) { event.stopPropagation(); });
  button.addEventListener("click", function (event) {
    event.stopPropagation();
    toggleFullscreen();
  });
}

// From the cover's button and the game's settings (platform/web/WebBrowser).
function toggleFullscreen() {
  var refused = function (error) { console.log("web: fullscreen refused (" + error + ")"); };
  if (document.fullscreenElement) return document.exitFullscreen().catch(refused);
  // Sideways where the browser lets a fullscreen page hold it; the turn screen covers the rest.
  return document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(function () {
    if (screen.orientation && screen.orientation.lock)
      return screen.orientation.lock("landscape").catch(function () {});
  }, refused);
}

var Module = {
  canvas: document.getElementById("canvas"),
  // The data package reports "Downloading data... (done/total)".
  setStatus: function (text) {
    var counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (counts) fill.style.width = Math.min(100, 100 * counts[1] / counts[2]) + "%";
  },
  onRuntimeInitialized: function () {
    fill.style.width = "100%";
    if (!soundNeedsTap()) return start();
    var verb = touchScreen ? "Tap" : "Click";
    cover.className = "tap";
    statusLine.textContent = verb + " to start";
    document.getElementById("sound").textContent = "Sound starts with your " + verb.toLowerCase();
    cover.addEventListener("pointerdown", start, { once: true });
  },
  // Milliseconds from the start of the page's load, for the test and its figures.
  onFirstFrame: function () {
    window.brawlerFirstFrameAt = performance.now();
    keepOfflineCopy();
  },
  printErr: function (text) { console.log(text); },
  preMainLoop: function () { brawlerPage.frames++; },
  onOtherTab: offerPlayHere,
  onTakenOver: stopForOtherTab,
};

upright.addEventListener("change", updateRunning);
document.addEventListener("visibilitychange", updateRunning);
setUpFullscreen();

// The offline copy is filled once the game has drawn its first frame, so that it does not share
// the line with the first load: by then the files are in the browser's cache and the worker's
// requests for them are answered "not modified".
function keepOfflineCopy() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").catch(function (error) {
    console.log("web: no offline copy (" + error + ")");
  });
}
