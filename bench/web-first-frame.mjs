// The page's first frame over a 4G-like link (9 Mbit/s down, 1.5 up, 170 ms latency, as
// Chromium's DevTools emulate it): cold, a first visit with nothing cached, and warm, the next
// start, served by the page's service worker. Also the bytes a cold load moves over the wire.
// Needs the page built (scripts/web build) and tests/web's packages (npm ci there); pin it to a
// few cores with taskset for steady figures.
// Usage: node bench/web-first-frame.mjs [RUNS]
import {launchBrowser, read, serveSite, waitForPage} from "../tests/web/harness.js";

const runs = Number(process.argv[2] ?? 5);
const link = {offline: false, latency: 170, downloadThroughput: (9e6 / 8), uploadThroughput: (1.5e6 / 8)};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrame(page, url) {
  await page.goto(url + "?seed=1", {waitUntil: "load"});
  await waitForPage(page, () => window.sliceRunner.firstFrameMs !== null, "the first frame", 60000);
  return read(page, () => window.sliceRunner.firstFrameMs);
}

const server = await serveSite();
const browser = await launchBrowser();
const cold = [];
const warm = [];
let wire = 0;
try {
  for (let run = 0; run < runs; run++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.consoleLines = [];
    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", link);
    let bytes = 0;
    session.on("Network.loadingFinished", ({encodedDataLength}) => { bytes += encodedDataLength; });
    cold.push(await firstFrame(page, server.url));
    wire = bytes;
    await waitForPage(page, async () => (await navigator.serviceWorker.ready).active?.state === "activated",
                      "the page kept offline", 60000);
    await page.close();
    const again = await context.newPage();
    again.consoleLines = [];
    const againSession = await again.createCDPSession();
    await againSession.send("Network.enable");
    await againSession.send("Network.emulateNetworkConditions", link);
    warm.push(await firstFrame(again, server.url));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
const line = (name, values) => `${name}: median ${median(values).toFixed(0)} ms (${values.map((v) => v.toFixed(0)).join(", ")})`;
console.log(`first frame over 4G, ${runs} runs; a cold load moves ${(wire / 1024).toFixed(0)} KB`);
console.log(line("cold", cold));
console.log(line("warm", warm));
