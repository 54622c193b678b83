// The page's own server (scripts/web_serve.py: the page folder only, precompressed copies with
// their Content-Encoding) on a free loopback port, for the tests and benchmarks. Its log lines
// ("served PATH CODE BYTES") are kept, so that a test can count the bytes a visit took.
import { spawn } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const script = join(dirname(fileURLToPath(import.meta.url)), "../../scripts/web_serve.py");

export function serve(pageDir) {
  const child = spawn("python3", [script, pageDir, "0", "--log"], { stdio: ["ignore", "pipe", "inherit"] });
  const served = [];
  let buffered = "";
  return new Promise((resolve, reject) => {
    child.on("exit", (code) => reject(new Error("the page's server stopped (" + code + ")")));
    child.stdout.on("data", (chunk) => {
      buffered += chunk;
      let end;
      while ((end = buffered.indexOf("\n")) >= 0) {
        const line = buffered.slice(0, end);
        buffered = buffered.slice(end + 1);
        const listening = /127\.0\.0\.1:(\d+)\//.exec(line);
        const entry = /^served (\S+) (\d+) (\d+)$/.exec(line);
        if (entry) served.push({ path: entry[1], code: Number(entry[2]), bytes: Number(entry[3]) });
        if (listening) {
          const port = Number(listening[1]);
          resolve({
            served,
            address: () => ({ port }),
            close: () => child.kill(),
          });
        }
      }
    });
  });
}
