// The page as a phone game, in headless chromium with a phone's screen (844x390 sideways, three
// device pixels a CSS pixel, touch) where it applies: the turn-your-phone screen, two thumbs at
// once, silence while hidden, one tab at a time, the offline copy, targets for fingers and the
// bytes a first visit takes.
import { join } from "node:path";
import { expectFields, open, pageSpot, poll, qa, reload, saveField, shoot, shotDir } from "./page_test.mjs";
import { serve } from "./serve.mjs";

export const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };
const kMinimumTarget = 44;  // CSS pixels
const kMostBytes = 2.5e6;   // a first visit, compressed, the offline copy's fill included

const script = (text) => "?script=" + encodeURIComponent(text);
const shown = (page, selector) => page.evaluate((s) =>
  getComputedStyle(document.querySelector(s)).display !== "none", selector);
// The whole page (its own screens over the canvas), when screenshots are asked for.
async function shootPage(page, name) {
  if (shotDir) await page.screenshot({ path: join(shotDir, name) });
}
const frames = (page) => page.evaluate(() => brawlerPage.frames);

// Frames of the game's own loop over a second of real time.
async function framesInASecond(page) {
  const before = await frames(page);
  await page.waitForTimeout(1000);
  return (await frames(page)) - before;
}

// Waits until the intro's fade is over, so that presses land on what they aim at.
async function afterFade(page) {
  await poll(page, async () => (await qa(page, "inspect GameCanvas/FadeCanvas")).answers
    .includes("active=false"), "the fade to end");
}

async function spotOf(page, path) {
  const { answers } = await qa(page, "inspect " + path);
  const at = /active=true position=\(([-\d.]+),([-\d.]+)\)/.exec(answers);
  if (!at) throw new Error("no " + path + ": " + answers);
  return pageSpot(page, Number(at[1]), Number(at[2]));
}

async function attackStates(page, names) {
  const { answers } = await qa(page, names.map((n) => "inspect " + n).join("; "));
  return answers.trim().split("\n").map((line) => line.split(" ").pop());
}

// Every target the QA driver lists (reference units of the 1920-wide screen) in CSS pixels.
async function smallTargets(page, where) {
  const box = await page.locator("#canvas").boundingBox();
  const { answers } = await qa(page, "targets");
  const small = [];
  for (const line of answers.trim().split("\n")) {
    const m = /^target (\S+) \S+ ([\d.]+)x([\d.]+)$/.exec(line);
    if (!m) throw new Error(where + ": unread line " + line);
    const css = [Number(m[2]), Number(m[3])].map((v) => v * box.width / 1920);
    if (Math.min(...css) < kMinimumTarget) small.push(`${m[1]} ${css.map(Math.round).join("x")}`);
  }
  if (!answers.trim()) throw new Error(where + ": no targets at all");
  return small.map((s) => where + ": " + s);
}

// The first audio context the page makes reports "suspended", as where the browser wants a
// gesture before sound.
function soundWantsAGesture() {
  const Real = window.AudioContext;
  let first = true;
  window.AudioContext = class extends Real {
    get state() {
      return this.probe ? "suspended" : super.state;
    }
    constructor(...args) {
      super(...args);
      this.probe = first;
      first = false;
    }
  };
}

async function coverStarts(context, base, verb, press) {
  await context.addInitScript(soundWantsAGesture);
  const page = await context.newPage();
  await page.goto(base);
  await poll(page, async () => (await page.locator("#status").innerText()) === verb + " to start",
    "the cover's \"" + verb + " to start\"", 60);
  const sound = await page.locator("#sound").innerText();
  if (sound !== "Sound starts with your " + verb.toLowerCase()) throw new Error("the cover says " + sound);
  if (verb === "Tap") await shootPage(page, "web_phone_cover.png");
  await press(page);
  await page.waitForFunction(() => window.brawlerFirstFrameAt, null, { timeout: 60_000 });
  await page.close();
}

export const phoneChecks = {
  // Where the browser wants a gesture before sound, the cover names the input it sees and says
  // that sound starts with it; a mouse click or a tap on it starts the game.
  async coverNamesTheClick(context, base) {
    await coverStarts(context, base, "Click", (page) => page.mouse.click(640, 360));
  },
  async phoneCoverNamesTheTap(context, base) {
    await coverStarts(context, base, "Tap", (page) => page.touchscreen.tap(420, 195));
  },

  // The manifest names the game and its icons, which load at their sizes; the icon as a phone's
  // home screen shows it.
  async installablePage(context, base) {
    const page = await context.newPage();
    await page.goto(base + "manifest.webmanifest");
    const manifest = JSON.parse(await page.evaluate(() => document.body.innerText));
    const wanted = { name: "Brawler", orientation: "landscape", theme_color: "#f5a82e" };
    for (const [key, value] of Object.entries(wanted))
      if (manifest[key] !== value) throw new Error(`manifest ${key}: ${manifest[key]}`);
    await page.goto(base);
    const sizes = await page.evaluate(async (icons) => Promise.all(icons.map((icon) =>
      new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${icon.sizes}:${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve(`${icon.sizes}:none`);
        image.src = icon.src;
      }))), manifest.icons.filter((icon) => icon.type === "image/png"));
    if (sizes.join() !== "192x192:192x192,512x512:512x512") throw new Error("icons " + sizes);
    if (!(await page.evaluate(() => document.querySelector("link[rel=manifest]")))) throw new Error("no manifest link");
    await page.setContent(`<body style="margin:0;background:#1d2a3a;display:flex;align-items:center;
      justify-content:center;height:100vh;font:16px sans-serif;color:#fff"><div style="text-align:center">
      <img src="${base}icon-192.png" style="width:96px;height:96px;border-radius:22px"><div>${manifest.short_name}</div></div></body>`);
    await page.waitForFunction(() => document.querySelector("img").complete);
    await shootPage(page, "web_icon.png");
    await page.close();
  },

  // The settings' fullscreen button, pressed by a finger, fills the screen; pressed again, gives
  // it back.
  async phoneSettingsFillTheScreen(context, base) {
    const { page } = await open(context, base + script("until scene Intro 60; set curStage 8;" +
      "call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5; tap BtnSettings; wait 1"));
    await afterFade(page);
    const spot = await spotOf(page, "Btn_Fullscreen");
    const full = () => page.evaluate(() => document.fullscreenElement !== null);
    await page.touchscreen.tap(spot.x, spot.y);
    await poll(page, full, "the screen filled", 10);
    await page.touchscreen.tap(spot.x, spot.y);
    await poll(page, async () => !(await full()), "the screen given back", 10);
    await page.close();
  },

  // Upright, the request to turn the phone covers the game, which waits; sideways it goes on.
  async phoneUprightAsksToTurn(context, base) {
    const { page } = await open(context, base);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    if (!(await shown(page, "#turn"))) throw new Error("no turn screen upright");
    await shootPage(page, "web_phone_upright.png");
    const upright = await framesInASecond(page);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    if (await shown(page, "#turn")) throw new Error("the turn screen stays sideways");
    const sideways = await framesInASecond(page);
    if (upright !== 0 || sideways < 5)
      throw new Error(`frames in a second: ${upright} upright, ${sideways} sideways`);
    await page.close();
  },

  // Two thumbs come down in the same instant on the kick and the paw: both attacks are ordered.
  async phoneTwoThumbsFireTwoAttacks(context, base) {
    const { page } = await open(context, base + script("until scene Intro 60; set isCat 1;" +
      "call TransitionToScene Battle 0.2 true; until scene Battle 5"));
    await afterFade(page);
    const names = ["Btn_Leg", "Btn_Paws"];
    const before = await attackStates(page, names);
    if (before.some((s) => s !== "ready")) throw new Error("not ready: " + before);
    const spots = [await spotOf(page, "Btn_Leg"), await spotOf(page, "Btn_Paws")];
    const cdp = await context.newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
      touchPoints: spots.map((s, i) => ({ x: s.x, y: s.y, id: i + 1 })) });
    await page.waitForTimeout(200);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const after = await attackStates(page, names);
    if (after.some((s) => s === "ready")) throw new Error("after two thumbs: " + after);
    await page.close();
  },

  // Music stops with the tab hidden (the page's own audio, whatever the game does) and comes back.
  async audioStopsWhileHidden(context, base) {
    const { page } = await open(context, base);
    const state = () => page.evaluate(() => Module.SDL2.audioContext.state);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true,
        get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await poll(page, async () => (await state()) === "running", "sound to start");
    await setHidden(true);
    await poll(page, async () => (await state()) === "suspended", "the sound to stop when hidden", 5);
    await setHidden(false);
    await poll(page, async () => (await state()) === "running", "the sound to come back", 5);
    await page.close();
  },

  // A second tab waits; taken over in the middle of a purchase's save, it reads the purchase, and
  // the first tab saves nothing more. Both reloaded, the purchase is there and one tab waits.
  async secondTabWaitsAndKeepsThePurchase(context, base) {
    const { page: first } = await open(context, base + script("until scene Intro 60;" +
      "set curStage 8; set green 5000; call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5"));
    const second = await context.newPage();
    await second.goto(base);
    await poll(second, async () => (await second.evaluate(() => Module.brawlerTab.state)) === "elsewhere",
      "the second tab to wait");
    if (!(await shown(second, "#elsewhere"))) throw new Error("the second tab says nothing");
    if (await second.evaluate(() => window.brawlerFirstFrameAt)) throw new Error("the second tab plays");
    await shootPage(second, "web_second_tab.png");

    const bought = await qa(first, "tap BtnUpgrade; tap Btn_Buy_0; get upgrade; get green; tap Btn_UpgradeClose");
    const upgrade = /upgrade = (\S+)/.exec(bought.answers)?.[1];
    const green = /green = (\S+)/.exec(bought.answers)?.[1];
    if (!upgrade || green === "5000") throw new Error("no purchase: " + bought.answers);
    await second.click("#playHere");
    await second.waitForFunction(() => window.brawlerFirstFrameAt, null, { timeout: 60_000 });
    await expectFields(second, { upgrade, green }, "in the tab that took over", "Home");
    const firstTab = await first.evaluate(() => [Module.brawlerTab.state, Module.brawlerSave.read]);
    if (firstTab.join() !== "handed,handed") throw new Error("the first tab: " + firstTab);
    if (!(await shown(first, "#elsewhere"))) throw new Error("the first tab says nothing");

    // The first tab's game may still change things; none of it reaches the storage.
    await qa(first, "set green 1; call SaveData; frames 30");
    await saveField(second, "day", 7, "Home");
    await reload(second, base);
    await expectFields(second, { upgrade, green, day: 7 }, "after the reload", "Home");
    await first.goto(base);
    await poll(first, async () => (await first.evaluate(() => Module.brawlerTab.state)) === "elsewhere",
      "the reloaded first tab to wait");
    await first.close();
    await second.close();
  },

  // After one visit the page starts with its server gone.
  async offlineAfterOneVisit(context, base, figures, { pageDir }) {
    const own = await serve(pageDir);
    const url = "http://127.0.0.1:" + own.address().port + "/";
    const { page } = await open(context, url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await poll(page, () => page.evaluate(async () => (await caches.keys()).length === 1 &&
      (await (await caches.open((await caches.keys())[0])).keys()).length > 5), "the offline copy");
    figures.visitBytes = own.served.reduce((sum, s) => sum + s.bytes, 0);
    own.close();
    await page.waitForTimeout(300);
    await reload(page, url + script("until scene Intro 60; scene"));
    const { answers } = await qa(page, "scene");
    if (!answers.includes("scene Intro")) throw new Error("offline: " + answers);
    if (figures.visitBytes > kMostBytes) throw new Error("a first visit took " + figures.visitBytes + " bytes");
    const encoded = own.served.filter((s) => /\.(wasm|data)$/.test(s.path));
    if (encoded.length < 2) throw new Error("served: " + JSON.stringify(own.served));
    await page.close();
  },

  // At 844x390 every button, slider and touch area of the home screens, crafting, the item
  // dialog, settings and the pause takes presses at least 44 CSS pixels a side.
  async phoneTargetsFitAFinger(context, base) {
    const { page } = await open(context, base + script("until scene Intro 60; set curStage 8;" +
      "set green 5000; set headArr -1,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;" +
      "call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5"));
    await qa(page, "frames 2");  // the page sets the minimum target at its frames
    // The sizes below are the game's 1920x1080 on the canvas as the page draws it: its buffer
    // must keep the game's 16:9 whatever the phone's shape.
    const buffer = await page.evaluate(() => [canvas.width, canvas.height].join("x"));
    if (buffer !== "1280x720") throw new Error("the canvas's buffer is " + buffer);
    const small = [...await smallTargets(page, "home")];
    const screens = [["upgrade", "tap BtnUpgrade; wait 0.5", "tap Btn_UpgradeClose; wait 0.5"],
      ["safe", "tap BtnCase; wait 0.5", "tap BtnCaseBack; wait 0.5"],
      ["coffee", "tap BtnCoffee; wait 0.5", "tap CoffeeScreen/Panel/BtnClose; wait 0.5"],
      ["settings", "tap BtnSettings; wait 0.5", "tap Btn_SettingsClose; wait 0.5"],
      ["credits", "tap BtnCredits; wait 0.5", "tap Btn_CreditsClose; wait 0.5"],
      ["crafting", "tap BtnCraft; wait 0.5", null],
      ["item dialog", "tap Cell_head_0; wait 0.5", "tap CraftDialog/ItemDialod/Panel/Close; wait 0.5"]];
    for (const [where, openIt, closeIt] of screens) {
      await qa(page, openIt);
      if (where === "settings" || where === "crafting") await shoot(page, `web_phone_${where}.png`);
      small.push(...await smallTargets(page, where));
      if (closeIt) await qa(page, closeIt);
    }
    await qa(page, "tap BtnCraftClose; wait 0.5");
    await shoot(page, "web_phone_home.png");
    await qa(page, "call TransitionToScene Battle 0.2 true; until scene Battle 5; wait 1");
    small.push(...await smallTargets(page, "battle"));
    await qa(page, "tap Btn_Pause; wait 0.5");
    small.push(...await smallTargets(page, "pause"));
    if (small.length) throw new Error("under " + kMinimumTarget + " CSS px:\n" + small.join("\n"));
    await page.close();
  },
};
