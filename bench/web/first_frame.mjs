// The first frame over a phone's line: a fresh browser profile each run, the page's load
// throttled by chromium to 9 Mbit/s both ways and 60 ms of latency (the DevTools protocol's
// Network.emulateNetworkConditions on the page), timed from the navigation's start to the game's
// first frame; and the bytes the server sent for it. Prints each run and the median.
//   node bench/web/first_frame.mjs PAGE_DIR [RUNS]
// PAGE_DIR is the folder the server serves: build/web/page, or any earlier build's output.
// playwright-core as the web test installs it (npm ci --prefix tests/web).
import { chromium } from "../../tests/web/node_modules/playwright-core/index.mjs";
import { serve } from "../../tests/web/serve.mjs";

const [pageDir, runs = "3"] = process.argv.slice(2);
const kLine = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

const server = await serve(pageDir);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--autoplay-policy=no-user-gesture-required", "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader", "--disable-background-networking", "--no-first-run"],
});
const times = [];
for (let run = 0; run < Number(runs); ++run) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", kLine);
  const sentBefore = server.served.reduce((sum, s) => sum + s.bytes, 0);
  await page.goto("http://127.0.0.1:" + server.address().port + "/");
  const ms = await (await page.waitForFunction(() => window.brawlerFirstFrameAt, null,
    { timeout: 120_000 })).jsonValue();
  const bytes = server.served.reduce((sum, s) => sum + s.bytes, 0) - sentBefore;
  console.log(`first frame ${Math.round(ms)} ms, ${bytes} bytes sent before it and meanwhile`);
  times.push(ms);
  await context.close();
}
times.sort((a, b) => a - b);
console.log(`median first frame at 9 Mbit/s and 60 ms: ${Math.round(times[times.length >> 1])} ms`);
await browser.close();
server.close();
