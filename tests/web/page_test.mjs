// The web build in headless chromium: the first frame is drawn, a script from the page's address
// reaches "Intro", a tap on the continue button reaches "Home", a saved change survives a reload,
// the save stays whole when the browser's storage is slow or cannot be read, and reaches it again
// when the storage is cleared under the page (or the home screen says it cannot); and the page as
// a phone game (phone_checks.mjs): the turn-your-phone screen, two thumbs at once, silence while
// hidden, one tab at a time, the offline copy, targets for fingers, the bytes a visit takes.
// Usage: [WEB_CHECK=NAME] node page_test.mjs BUILD_DIR [SCREENSHOT_DIR]. Prints one line a check
// and a closing "web: N passed, N failed" line; exits non-zero when a check failed.
import { chromium } from "playwright-core";
import { accessSync, constants, writeFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { distinctColours } from "./png.mjs";
import { phoneChecks, kPhone } from "./phone_checks.mjs";
import { serve } from "./serve.mjs";

const [buildDir, shotDir] = process.argv.slice(2);
export { shotDir };
const kLoadTimeout = 120_000;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

// Console lines of the page, and a way to wait for one.
function listen(page) {
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  return {
    lines,
    async waitFor(pattern, timeout = kLoadTimeout) {
      const until = Date.now() + timeout;
      for (;;) {
        const found = lines.find((line) => pattern.test(line));
        if (found) return found;
        if (Date.now() > until) throw new Error("no console line " + pattern + ":\n" + lines.join("\n"));
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    },
  };
}

export async function open(context, url) {
  const page = await context.newPage();
  const console = listen(page);
  await page.goto(url);
  const loadMs = await (await page.waitForFunction(() => window.brawlerFirstFrameAt, null,
    { timeout: kLoadTimeout })).jsonValue();
  return { page, console, loadMs: Math.round(loadMs) };
}

export const qa = (page, text) => page.evaluate((t) => Module.qa(t), text);

export async function shoot(page, name) {
  const png = await page.locator("#canvas").screenshot();
  if (shotDir) writeFileSync(join(shotDir, name), png);
  return png;
}

// Canvas coordinates (1920x1080 around the middle, y up) to the page's pixels.
export async function pageSpot(page, canvasX, canvasY) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (canvasX + 960) / 1920 * box.width, y: box.y + (540 - canvasY) / 1080 * box.height };
}

export const checks = {
  async firstFrameIsDrawn(context, base, figures) {
    const { page, loadMs } = await open(context, base);
    figures.firstFrameMs = loadMs;
    const colours = distinctColours(await shoot(page, "web_loader.png"));
    if (colours < 16) throw new Error("the first frame has " + colours + " colours");
    await page.close();
  },

  async scriptReachesIntro(context, base) {
    const { page, console } = await open(context, base + "?script=" +
      encodeURIComponent("until scene Intro 60; scene"));
    const exit = await console.waitFor(/^qa: exit/);
    if (exit !== "qa: exit 0" || !console.lines.includes("scene Intro"))
      throw new Error(console.lines.join("\n"));
    await page.close();
  },

  async clickOnContinueReachesHome(context, base) {
    await continueToHome(context, base, (page, spot) => page.mouse.click(spot.x, spot.y, { delay: 60 }));
  },

  async tapOnContinueReachesHome(context, base) {
    await continueToHome(context, base, (page, spot) => page.touchscreen.tap(spot.x, spot.y),
      "web_home.png");
  },

  async saveSurvivesReload(context, base) {
    const { page } = await open(context, base);
    await saveField(page, "green", 4321);
    await reload(page, base);
    await expectFields(page, { green: 4321 }, "after the reload");
    // A save after the reload keeps the earlier progress beside the new change; and the game
    // waits for the read from the browser's storage, however long it takes.
    await saveField(page, "day", 7);
    await reload(page, base + "?storage=slow");
    await expectFields(page, { green: 4321, day: 7 }, "after a slow second reload");
    await page.close();
  },

  // A page that could not read the storage starts afresh, and its saves never reach the storage:
  // the next page still finds the kept progress.
  async unreadableStorageKeepsTheSave(context, base) {
    const { page } = await open(context, base);
    await saveField(page, "green", 4321);
    await reload(page, base + "?storage=unreadable");
    await expectFields(page, { green: 0 }, "after a failed read");
    await qa(page, "set green 5; call SaveData");
    await poll(page, async () => (await savedEntries(page)).green?.value === 5, "the save to the page");
    await page.waitForTimeout(1000);
    const state = await page.evaluate(() => Module.brawlerSave);
    if (state.read !== "failed" || state.copies !== 0) throw new Error(JSON.stringify(state));
    await reload(page, base);
    await expectFields(page, { green: 4321 }, "after a good read");
    await page.close();
  },

  // The site's storage cleared while the page runs closes the save's database under it: the next
  // save opens it afresh and writes the whole save again, earlier progress with it.
  async clearedStorageTakesTheWholeSaveAgain(context, base) {
    const { page, console } = await open(context, base);
    await saveField(page, "green", 4321);
    await clearStorage(context, page, base);
    await saveField(page, "day", 7);
    await console.waitFor(/opening it afresh/, 10_000);
    await reload(page, base);
    await expectFields(page, { green: 4321, day: 7 }, "after the storage was cleared");
    await page.close();
  },

  // When even a fresh database does not take the save, the home screen says that progress is not
  // being saved.
  async storageThatCannotOpenAgainIsShownAtHome(context, base) {
    const { page, console } = await open(context, base + "?storage=no-reopen");
    await saveField(page, "curStage", 3);
    await clearStorage(context, page, base);
    const home = await qa(page, "call TransitionToScene Home 0.2 true; until scene Home 30; wait 2; " +
      "call SaveData; wait 1");
    if (home.status !== 0) throw new Error(home.answers);
    await console.waitFor(/opening it afresh/, 10_000);
    await poll(page, async () => (await qa(page, "inspect SaveWarning")).answers
      .includes("Progress is not being saved"), "the line on the home screen");
    await shoot(page, "web_save_warning.png");
    await page.close();
  },
};

// Clears the site's storage as the browser's own "clear site data" does, while the page runs.
async function clearStorage(context, page, base) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Storage.clearDataForOrigin",
    { origin: new URL(base).origin, storageTypes: "indexeddb" });
  await cdp.detach();
}

// Storage faults for a page whose address asks for one (?storage=slow|unreadable|no-reopen): the
// first opening of the save's database (named after its mount, /data), the page's read of the
// save, answers seconds late or fails; or every later opening fails.
function storageFaults() {
  const fault = new URLSearchParams(location.search).get("storage");
  if (!fault) return;
  const open = IDBFactory.prototype.open;
  let first = true;
  IDBFactory.prototype.open = function (name, ...rest) {
    const faulty = first && name === "/data";
    if (faulty) first = false;
    if (faulty && fault === "unreadable") throw new DOMException("a test fault", "UnknownError");
    if (!faulty && name === "/data" && fault === "no-reopen")
      throw new DOMException("a test fault", "UnknownError");
    const request = open.call(this, name, ...rest);
    if (faulty && fault === "slow") {
      const success = Object.getOwnPropertyDescriptor(IDBRequest.prototype, "onsuccess");
      Object.defineProperty(request, "onsuccess", {
        set(handler) { success.set.call(this, (event) => setTimeout(() => handler(event), 3000)); },
      });
    }
    return request;
  };
}

export async function reload(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.brawlerFirstFrameAt, null, { timeout: kLoadTimeout });
}

// The save file as the page holds it (none yet: no entries), copied or not.
const savedEntries = (page) => page.evaluate(() => {
  try {
    return JSON.parse(Module.FS.readFile("/data/prefs.json", { encoding: "utf8" })).entries;
  } catch {
    return {};
  }
});

// After the loader (whose own load would undo an earlier change), sets a field, saves, and waits
// until the file holds the value and its copy to the browser's storage has committed: the file's
// write starts a copy (or asks for one more), so the copies being idle after it means committed.
export async function saveField(page, field, value, scene = "Intro") {
  const set = await qa(page, `until scene ${scene} 60; set ${field} ${value}; call SaveData`);
  if (set.status !== 0) throw new Error(set.answers);
  await poll(page, async () => (await savedEntries(page))[field]?.value === value &&
    await page.evaluate(() => !Module.brawlerSave.busy && !Module.brawlerSave.again),
  "the save to reach the browser's storage");
}

// The game's own fields, once its loader has read the save.
export async function expectFields(page, fields, when, scene = "Intro") {
  const names = Object.keys(fields);
  const { answers } = await qa(page, `until scene ${scene} 60; ` + names.map((n) => "get " + n).join("; "));
  for (const name of names) {
    if (!answers.includes(`${name} = ${fields[name]}\n`)) throw new Error(when + ": " + answers);
  }
}

export async function poll(page, test, what, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  while (!(await test())) {
    if (Date.now() > until) throw new Error("waited " + seconds + " s for " + what);
    await page.waitForTimeout(100);
  }
}

// From the intro, once the fade into it is over (a tap during a fade is not taken), the pointer
// presses the continue button where it is drawn.
async function continueToHome(context, base, press, shot) {
  const { page } = await open(context, base + "?script=" + encodeURIComponent("until scene Intro 60"));
  await poll(page, async () => (await qa(page, "inspect GameCanvas/FadeCanvas")).answers
    .includes("active=false"), "the fade into the intro");
  const { answers } = await qa(page, "inspect CutsceneCanvas/Continue");
  const at = /active=true position=\(([-\d.]+),([-\d.]+)\)/.exec(answers);
  if (!at) throw new Error("no continue button: " + answers);
  if (shot) await shoot(page, "web_intro.png");
  await press(page, await pageSpot(page, Number(at[1]), Number(at[2])));
  await poll(page, async () => (await qa(page, "scene")).answers.trim() === "scene Home",
    "the home scene", 60);
  if (shot) {
    await page.waitForTimeout(1500);
    await shoot(page, shot);
  }
  await page.close();
}

Object.assign(checks, phoneChecks);
const server = await serve(join(buildDir, "page"));
const base = "http://127.0.0.1:" + server.address().port + "/";
const browser = await chromium.launch({
  executablePath: findChromium(),
  // The sandbox needs a user of its own; root has to go without.
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});
const figures = {};
let passed = 0;
let failed = 0;
const only = process.env.WEB_CHECK;
for (const [name, check] of Object.entries(checks).filter(([n]) => !only || n === only)) {
  // A fresh profile for each: nothing saved by one check reaches the next.
  const context = await browser.newContext(name.startsWith("phone") ? kPhone :
    { viewport: { width: 1280, height: 720 }, hasTouch: name.startsWith("tap") });
  await context.addInitScript(storageFaults);
  try {
    await check(context, base, figures, { server, browser, pageDir: join(buildDir, "page") });
    console.log("web: " + name + " ok");
    passed++;
  } catch (error) {
    console.log("web: " + name + " FAILED: " + error.message);
    failed++;
  }
  await context.close();
}
await browser.close();
server.close();
if (figures.firstFrameMs) console.log("web: page load to first frame " + figures.firstFrameMs + " ms");
if (figures.visitBytes) console.log("web: a first visit took " + figures.visitBytes + " bytes");
console.log("web: " + passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
