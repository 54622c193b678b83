// The page around the game: the loading bar, the tap that starts sound where the browser asks for
// one, and the game's flags from the page's address.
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

function start() {
  cover.style.display = "none";
  Module.callMain(flagsFromAddress());
  document.getElementById("canvas").focus();
}

var Module = {
  canvas: document.getElementById("canvas"),
  // The data package reports "Downloading data... (done/total)".
  setStatus: function (text) {
    var counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (counts) fill.style.width = (100 * counts[1] / counts[2]) + "%";
  },
  onRuntimeInitialized: function () {
    fill.style.width = "100%";
    if (!soundNeedsTap()) return start();
    cover.className = "tap";
    statusLine.textContent = "Tap to start";
    cover.addEventListener("pointerdown", start, { once: true });
  },
  // Milliseconds from the start of the page's load, for the test and its figures.
  onFirstFrame: function () { window.brawlerFirstFrameAt = performance.now(); },
  printErr: function (text) { console.log(text); },
};
