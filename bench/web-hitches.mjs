// The page's hitches: Level10 with the autopilot in headless Chromium (SwiftShader) without the
// browser's frame limit, each frame waiting for its drawing (&wait-for-drawing), Chromium pinned
// to the cores in CORES (default 4,5) as a phone's browser has few. For each site given (an old
// build beside a new one, say), runs alternate, and each prints:
// - the game's own --frame-stats (a frame from the start of one turn of its loop to the next's);
// - the same from the page's side, the browser's animation frames one to the next, after the
//   first second (the launch's work done), with the 99th percentile against the median, how
//   long each turn kept the page's thread, and each frame against the second of frames around it
//   (the picture's own cost follows what the level shows; a hitch stands out of its neighbours);
// - the page's WebAssembly memory after 60 s of play.
// With TRACE=FOLDER, each run also writes a Chrome trace (devtools.timeline, gpu, v8, and any
// categories more in TRACE_CATEGORIES, such as gpu.angle) there, to attribute its slow frames.
// Needs the site built (scripts/web build) and tests/web's packages (npm ci there).
// Usage: [CORES=4,5] [TRACE=FOLDER] [SOUND=1] [SECONDS=75] node bench/web-hitches.mjs [RUNS] [SITE_DIR...]
import {chmodSync, mkdtempSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";

import {launchBrowser, phonePage, read, serveSite, waitForPage} from "../tests/web/harness.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const runs = Number(process.argv[2] ?? 3);
const sites = process.argv.length > 3 ? process.argv.slice(3) : [path.join(root, "build-web/site")];
const cores = process.env.CORES ?? "4,5";
const traceFolder = process.env.TRACE;
const seconds = Number(process.env.SECONDS ?? 75);
// With SOUND=1 the sound plays from the start (a player's first touch starts it; headless
// Chromium has no player), so that its mixing on the page's thread is measured too.
const uncappedFlags = ["--disable-frame-rate-limit", "--disable-gpu-vsync",
                       ...(process.env.SOUND ? ["--autoplay-policy=no-user-gesture-required"] : [])];
const traceCategories = [...(process.env.TRACE_CATEGORIES?.split(",") ?? []), "devtools.timeline", "disabled-by-default-devtools.timeline", "disabled-by-default-devtools.timeline.frame",
                         "gpu", "gpu.service", "viz", "v8", "blink.user_timing"];

// Chromium, its GPU process's threads among them, on the given cores only.
function pinnedChromium() {
  const folder = mkdtempSync(path.join(tmpdir(), "slice-runner-pinned-"));
  const wrapper = path.join(folder, "chromium");
  writeFileSync(wrapper, `#!/bin/sh\nexec taskset -c ${cores} chromium "$@"\n`);
  chmodSync(wrapper, 0o755);
  return wrapper;
}

// Runs in the page before its own scripts: the time of every animation frame's start and how long
// its callbacks took, and the WebAssembly memory once the game has played a minute.
function watchFrames() {
  window.pageFrames = {starts: [], busy: [], memoryAfterMinute: null};
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const started = performance.now();
    callback(time);
    window.pageFrames.starts.push(started);
    window.pageFrames.busy.push(performance.now() - started);
  });
}

const rank = (sorted, fraction) => sorted[Math.min(sorted.length, Math.max(1, Math.ceil(fraction * sorted.length))) - 1];

function pageSideFigures({starts, busy}) {
  const firstSecondOver = starts.findIndex((start) => start - starts[0] >= 1000);
  const intervals = [];
  const turns = [];
  for (let i = Math.max(firstSecondOver, 1); i < starts.length; i++) {
    intervals.push(starts[i] - starts[i - 1]);
    turns.push(busy[i - 1]);
  }
  // A frame against the second of frames around it: the picture's own cost rises and falls with
  // what the level shows (the score walls), a hitch stands out of its neighbours.
  const aroundWindow = 30;
  const againstAround = intervals.map((ms, i) => {
    const around = intervals.slice(Math.max(0, i - aroundWindow), i + aroundWindow).sort((a, b) => a - b);
    return ms / rank(around, 0.5);
  }).sort((a, b) => a - b);
  const sorted = [...intervals].sort((a, b) => a - b);
  const sortedTurns = [...turns].sort((a, b) => a - b);
  const median = rank(sorted, 0.5);
  const p99 = rank(sorted, 0.99);
  return `animation frames after the first second ${sorted.length}: median ${median.toFixed(2)} ms, 99th percentile ` +
         `${p99.toFixed(2)} ms (${(p99 / median).toFixed(2)} x), max ${sorted.at(-1).toFixed(2)} ms, over 1.2 x the median ` +
         `${sorted.filter((ms) => ms > 1.2 * median).length}; the turn's own work median ${rank(sortedTurns, 0.5).toFixed(2)} ms, ` +
         `99th percentile ${rank(sortedTurns, 0.99).toFixed(2)} ms; against the frames around each, 99th percentile ` +
         `${rank(againstAround, 0.99).toFixed(2)} x, over 1.3 x ${againstAround.filter((ratio) => ratio > 1.3).length}`;
}

async function playLevel10(browser, url, traceFile) {
  const page = await phonePage(browser, {width: 540, height: 960});
  try {
    await page.goto(url + "?max-seconds=1", {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "a first load");
    await read(page, () => localStorage.setItem("slice-runner.settings", "slice-runner settings 1\nLEVEL 9\n"));
    await page.evaluateOnNewDocument(watchFrames);
    if (traceFile) await page.tracing.start({path: traceFile, categories: traceCategories});
    await page.goto(url + `?size=540x960&autopilot&max-seconds=${seconds}&frame-stats&wait-for-drawing`, {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.firstFrameMs !== null, "the first frame", 60000);
    await new Promise((resolve) => setTimeout(resolve, Math.min(60, seconds - 5) * 1000));
    const memory = await read(page, () => typeof wasmMemory === "object" ? wasmMemory.buffer.byteLength : null);
    const sound = await read(page, () => window.sliceRunner.sound);
    await waitForPage(page, () => window.sliceRunner.ended, "the autopilot's run", 600000);
    if (traceFile) await page.tracing.stop();
    const frames = await read(page, () => window.pageFrames);
    return {game: page.consoleLines.filter((line) => line.includes("frames ")).join("; "), page: pageSideFigures(frames),
            memory: memory === null ? "unknown" : `${(memory / 1048576).toFixed(1)} MB`, sound};
  } finally {
    await read(page, () => localStorage.clear()).catch(() => {});
    await page.close();
  }
}

const servers = await Promise.all(sites.map((site) => serveSite(site)));
const chromium = pinnedChromium();
try {
  for (let run = 1; run <= runs; run++) {
    for (const [index, site] of sites.entries()) {
      const browser = await launchBrowser(uncappedFlags, {executablePath: chromium});
      try {
        const traceFile = traceFolder && path.join(traceFolder, `run-${run}-site-${index}.json`);
        const played = await playLevel10(browser, servers[index].url, traceFile);
        console.log(`${site}, run ${run} (Chromium on cores ${cores}): game: ${played.game}\n  page: ${played.page}\n` +
                    `  WebAssembly memory after 60 s: ${played.memory}; sound ${played.sound}`);
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  for (const server of servers) server.close();
}
