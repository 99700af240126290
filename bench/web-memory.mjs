// The page's WebAssembly memory SECONDS into Level10 with the autopilot (60 unless given), in
// headless Chromium (SwiftShader), beside the window's own heap and anonymous memory at the same
// moment (bench/window-memory.sh): the memory the game holds the same way on both sides. The
// WebAssembly memory only grows, so it is the most the page has needed by then. Needs the page
// built (scripts/web build), tests/web's packages (npm ci there) and a native Release build.
// Usage: node bench/web-memory.mjs [RUNS] [SECONDS] [BUILD_DIR]
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";

import {launchBrowser, phonePage, readPage, serveSite, waitForPage} from "../tests/web/harness.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const runs = Number(process.argv[2] ?? 3);
const seconds = Number(process.argv[3] ?? 60);
const nativeBuild = path.resolve(process.argv[4] ?? path.join(root, "build"));
const megabytes = (bytes) => bytes / (1024 * 1024);
const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's WebAssembly memory in MB once the autopilot has played Level10 for the seconds.
async function pageMemoryMb(browser, url) {
  const page = await phonePage(browser, {width: 540, height: 960});
  try {
    await page.goto(url + "?max-seconds=1", {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "a first load");
    await page.evaluate(() => localStorage.setItem("slice-runner.settings", "slice-runner settings 1\nLEVEL 9\n"));
    await page.goto(url + `?size=540x960&autopilot&max-seconds=${seconds + 30}`, {waitUntil: "load"});
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    if (await readPage(page, "window.sliceRunner.ended")) throw new Error("the run ended before it was measured");
    const bytes = await readPage(page, "HEAPU8.buffer.byteLength");
    await page.evaluate(() => localStorage.clear());
    return megabytes(bytes);
  } finally {
    await page.close();
  }
}

const server = await serveSite();
const page = [];
try {
  const browser = await launchBrowser();
  try {
    for (let run = 1; run <= runs; run++) {
      page.push(await pageMemoryMb(browser, server.url));
      console.log(`page, run ${run}: WebAssembly memory ${page.at(-1).toFixed(1)} MB at ${seconds} s of Level10`);
    }
  } finally {
    await browser.close();
  }
} finally {
  server.close();
}
const window = execFileSync(path.join(root, "bench/window-memory.sh"), [nativeBuild, String(runs), String(seconds)],
                            {encoding: "utf8"});
process.stdout.write(`window: ${window}`);
const windowMb = Number(/game ([\d.]+) MB/.exec(window)?.[1] ?? NaN);
console.log(`median of ${runs}: page ${middle(page).toFixed(1)} MB, window ${windowMb.toFixed(1)} MB, ` +
            `page - window ${(middle(page) - windowMb).toFixed(1)} MB`);
