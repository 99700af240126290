// Frame times of the game's page in headless Chromium (SwiftShader), playing Level10 from the
// intro through a run into its score walls with the autopilot on the real frame clock, beside the
// native window's in the same run (bench/window-frames.sh, Xvfb with Mesa's llvmpipe), and the
// same for the bare instanced program on both sides; also the time from navigation to the first
// frame. Needs the page built (scripts/web build), tests/web's packages (npm ci there) and a native
// Release build holding slice-runner and bench/bare_instanced.
// Usage: node bench/web-frames.mjs [RUNS] [BUILD_DIR]
//
// Two figures for the browser:
// - capped: Chromium's own flags. It draws at most one frame per display refresh (60 Hz in
//   headless mode), so frames take at least 16.7 ms, as in a player's browser.
// - uncapped: --disable-frame-rate-limit and --disable-gpu-vsync lift that limit (a page cannot),
//   and the page's wait-for-drawing option makes each frame wait until SwiftShader has drawn it,
//   as the window's buffer swap waits for llvmpipe (reading one pixel back; the round trip to the
//   GPU process adds about 1 ms); without it the frame loop would only queue frames up behind
//   SwiftShader. This is the figure to hold against the window's. Chromium's compositor then
//   spins on a core of its own.
// Chromium's GPU process starts SwiftShader's threads by the machine's cores, whatever the
// affinity it is started with: pin both sides to the same cores (taskset) for a fair ratio.
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";

import {launchBrowser, phonePage, serveSite, waitForPage} from "../tests/web/harness.js";
import {bareInstancedInPage} from "./bare/bare-instanced-page.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const runs = Number(process.argv[2] ?? 3);
const nativeBuild = path.resolve(process.argv[3] ?? path.join(root, "build"));
const uncappedFlags = ["--disable-frame-rate-limit", "--disable-gpu-vsync"];
const boxes = 920;

const medianOf = (line) => Number(/median ([\d.]+) ms/.exec(line)?.[1] ?? NaN);

// One autopilot run of Level10; returns the frame-time line and the first-frame times.
async function playLevel10(browser, url, options) {
  const page = await phonePage(browser, {width: 540, height: 960});
  try {
    // The first visit downloads the page; the browser's cache serves the second.
    await page.goto(url + "?max-seconds=1", {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "a first load");
    const firstVisitMs = await page.evaluate(() => window.sliceRunner.firstFrameMs);
    await page.evaluate(() => localStorage.setItem("slice-runner.settings", "slice-runner settings 1\nLEVEL 9\n"));
    await page.goto(url + "?size=540x960&autopilot&max-seconds=75&frame-stats" + options, {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "the autopilot's run", 600000);
    const firstFrameMs = await page.evaluate(() => window.sliceRunner.firstFrameMs);
    const layout = JSON.parse(await page.evaluate(() => window.sliceRunner.report())).layout;
    const frames = page.consoleLines.filter((line) => line.includes("frames ")).join("; ");
    await page.evaluate(() => localStorage.clear());
    return {firstVisitMs, firstFrameMs, layout, frames};
  } finally {
    await page.close();
  }
}

async function browserSide(server, flags, options, label) {
  const browser = await launchBrowser(flags);
  const figures = {game: [], bare: NaN};
  try {
    for (let run = 1; run <= runs; run++) {
      const played = await playLevel10(browser, server.url, options);
      figures.game.push(medianOf(played.frames));
      console.log(`browser ${label}, run ${run}: first frame ${played.firstVisitMs.toFixed(0)} ms after navigation ` +
                  `(${played.firstFrameMs.toFixed(0)} ms from the browser's cache); ${played.layout}: ${played.frames}`);
    }
    const bare = await bareInstancedInPage(browser, {boxes, wait: options !== ""});
    figures.bare = bare.medianMs;
    console.log(`browser ${label}, bare WebGL 2 page, ${boxes} boxes (540x960): frames ${bare.frames}: ` +
                `median ${bare.medianMs.toFixed(2)} ms`);
  } finally {
    await browser.close();
  }
  return figures;
}

function nativeSide() {
  const output = execFileSync(path.join(root, "bench/window-frames.sh"), [nativeBuild, String(runs), "540x960"],
                              {encoding: "utf8", env: {...process.env, BOXES: String(boxes)}});
  process.stdout.write(output.split("\n").map((line) => line && `window: ${line}`).join("\n"));
  const lines = output.split("\n");
  return {game: lines.filter((line) => line.startsWith("run ")).map(medianOf),
          bare: medianOf(lines.find((line) => line.startsWith("bare ")) ?? "")};
}

const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serveSite();
try {
  const capped = await browserSide(server, [], "", "capped");
  const uncapped = await browserSide(server, uncappedFlags, "&wait-for-drawing", "uncapped");
  const native = nativeSide();
  const ratio = (browser, window) => `${(browser / window).toFixed(2)} x`;
  console.log(`game, median of the runs' medians: window ${middle(native.game).toFixed(2)} ms; browser uncapped ` +
              `${middle(uncapped.game).toFixed(2)} ms (${ratio(middle(uncapped.game), middle(native.game))}), capped ` +
              `${middle(capped.game).toFixed(2)} ms (${ratio(middle(capped.game), middle(native.game))}); goal 1.5 x`);
  console.log(`bare, ${boxes} boxes: window ${native.bare.toFixed(2)} ms; browser uncapped ${uncapped.bare.toFixed(2)} ms ` +
              `(${ratio(uncapped.bare, native.bare)}), capped ${capped.bare.toFixed(2)} ms`);
} finally {
  server.close();
}
