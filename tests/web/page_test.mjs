// The web build in headless chromium: the first frame is drawn, a script from the page's address
// reaches "Intro", a tap on the continue button reaches "Home", a saved change survives a reload.
// Usage: node page_test.mjs BUILD_DIR [SCREENSHOT_DIR]. Prints one line a check and a closing
// "web: N passed, N failed" line; exits non-zero when a check failed.
import { chromium } from "playwright-core";
import { accessSync, constants, writeFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { distinctColours } from "./png.mjs";
import { serve } from "./serve.mjs";

const [buildDir, shotDir] = process.argv.slice(2);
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

async function open(context, url) {
  const page = await context.newPage();
  const console = listen(page);
  await page.goto(url);
  const loadMs = await (await page.waitForFunction(() => window.brawlerFirstFrameAt, null,
    { timeout: kLoadTimeout })).jsonValue();
  return { page, console, loadMs: Math.round(loadMs) };
}

const qa = (page, text) => page.evaluate((t) => Module.qa(t), text);

async function shoot(page, name) {
  const png = await page.locator("#canvas").screenshot();
  if (shotDir) writeFileSync(join(shotDir, name), png);
  return png;
}

// Canvas coordinates (1920x1080 around the middle, y up) to the page's pixels.
async function pageSpot(page, canvasX, canvasY) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (canvasX + 960) / 1920 * box.width, y: box.y + (540 - canvasY) / 1080 * box.height };
}

const checks = {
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
    // After the loader, whose own load of the save would undo an earlier change.
    const set = await qa(page, "until scene Intro 60; set green 4321; call SaveData");
    if (set.status !== 0) throw new Error(set.answers);
    await poll(page, async () => {
      const saved = (await qa(page, "frames 1; prefs")).answers.includes("green = 4321");
      return saved && await page.evaluate(() => {
        const save = Module.brawlerSave;
        return save.copies > 0 && !save.busy && !save.again;
      });
    }, "the save to reach the browser's storage");
    await page.reload();
    await page.waitForFunction(() => window.brawlerFirstFrameAt, null, { timeout: kLoadTimeout });
    // The store as the page read it back; what the game then makes of it is the game's own.
    const loaded = await qa(page, "prefs");
    if (!loaded.answers.includes("green = 4321")) throw new Error("after the reload: " + loaded.answers);
    await page.close();
  },
};

async function poll(page, test, what, seconds = 30) {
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

const server = await serve(buildDir);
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
for (const [name, check] of Object.entries(checks)) {
  // A fresh profile for each: nothing saved by one check reaches the next.
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
    hasTouch: name.startsWith("tap") });
  try {
    await check(context, base, figures);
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
console.log("web: page load to first frame " + figures.firstFrameMs + " ms");
console.log("web: " + passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
