// Frame times of the game's page in headless Chromium (SwiftShader), playing Level10 from the
// intro through a run into its score walls with the autopilot on the real frame clock, as
// bench/window-frames.sh plays it in the window; also the time from navigation to the first
// frame. Needs the page built (scripts/web build) and tests/web's packages (npm ci there).
// Usage: node bench/web-frames.mjs [RUNS]
import {launchBrowser, phonePage, serveSite, waitForPage} from "../tests/web/harness.js";

const runs = Number(process.argv[2] ?? 3);
const server = await serveSite();
// The browser draws at most one frame per display refresh (60 Hz here), so frames take at least
// 16.7 ms; the time the game's own work takes on the page's thread is printed beside them.
// (Lifting that limit with --disable-frame-rate-limit only queues frames up behind SwiftShader.)
const browser = await launchBrowser();
try {
  for (let run = 1; run <= runs; run++) {
    const page = await phonePage(browser, {width: 540, height: 960});
    // The first visit downloads the page; the browser's cache serves the second.
    await page.goto(server.url + "?max-seconds=1", {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "a first load");
    const firstVisitMs = await page.evaluate(() => window.sliceRunner.firstFrameMs);
    await page.evaluate(() => localStorage.setItem("slice-runner.settings", "slice-runner settings 1\nLEVEL 9\n"));
    await page.goto(server.url + "?size=540x960&autopilot&max-seconds=75&frame-stats", {waitUntil: "load"});
    await waitForPage(page, () => window.sliceRunner.ended, "the autopilot's run", 600000);
    const firstFrameMs = await page.evaluate(() => window.sliceRunner.firstFrameMs);
    const frames = page.consoleLines.filter((line) => line.includes("frames ")).join("; ");
    const layout = JSON.parse(await page.evaluate(() => window.sliceRunner.report())).layout;
    console.log(`run ${run}: first frame ${firstVisitMs.toFixed(0)} ms after navigation (${firstFrameMs.toFixed(0)} ms ` +
                `from the browser's cache); ${layout}: ${frames}`);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
