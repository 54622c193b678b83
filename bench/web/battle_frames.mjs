// A battle's frames in the browser: the busiest level (stage 19, level 3, as bench/BusiestLevel.h
// loads it) with every enemy on the field, on the page's own animation frames in headless chromium.
// Prints the page's work per frame on the main thread (the game's frame and its WebGL calls) and
// the period between frames, and keeps a screenshot. Run it beside BattleRenderBench and
// BattleBench on the same cores, e.g.
//   taskset -c 2,3 node bench/web/battle_frames.mjs build/web [SHOT.png] [SECONDS]
// playwright-core as the web test installs it (npm ci --prefix tests/web).
import { chromium } from "../../tests/web/node_modules/playwright-core/index.mjs";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { serve } from "../../tests/web/serve.mjs";

const [buildDir, shot, seconds = "10"] = process.argv.slice(2);

// Every animation frame callback timed, from the page's first script on.
function timeAnimationFrames() {
  const frames = { work: [], start: [] };
  window.brawlerFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    frames.start.push(start);
    frames.work.push(performance.now() - start);
  });
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((a, b) => a + b, 0) / values.length;
  return `mean ${mean.toFixed(2)} p50 ${percentile(sorted, 0.5).toFixed(2)} ` +
    `p99 ${percentile(sorted, 0.99).toFixed(2)} max ${sorted[sorted.length - 1].toFixed(2)} ms`;
};

const server = await serve(join(buildDir, "page"));
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--autoplay-policy=no-user-gesture-required", "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader", "--disable-background-networking", "--no-first-run"],
});
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
await context.addInitScript(timeAnimationFrames);
const page = await context.newPage();
await page.goto("http://127.0.0.1:" + server.address().port + "/");
await page.waitForFunction(() => window.brawlerFirstFrameAt, null, { timeout: 120_000 });
// The hero of the benchmark: the most health and the last head, so he outlasts the measurement.
const script = "until scene Intro 60; set curStage 19; set curLevel 3; set headID 21; " +
  "set upgrade 20,0,0,0,0,0,0,4,6,8; call TransitionToScene Battle 0.2 true; until scene Battle 10";
const { status, answers } = await page.evaluate((s) => Module.qa(s), script);
if (status !== 0) throw new Error(answers);
// Every enemy spawns 0.2 s after the last: the field is whole after about twelve seconds.
await page.waitForTimeout(12_000);
await page.evaluate(() => { brawlerFrames.work.length = 0; brawlerFrames.start.length = 0; });
await page.waitForTimeout(Number(seconds) * 1000);
const frames = await page.evaluate(() => brawlerFrames);
const enemies = (await page.evaluate(() => Module.qa("enemies"))).answers.split("\n").filter(Boolean);
if (shot) writeFileSync(shot, await page.locator("#canvas").screenshot());
await browser.close();
server.close();

const periods = frames.start.slice(1).map((t, i) => t - frames.start[i]);
console.log(`web battle: ${frames.work.length} frames in ${seconds} s, ${enemies.length} enemies listed`);
console.log("web battle: work " + summary(frames.work));
console.log("web battle: period " + summary(periods));
