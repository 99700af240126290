// One script replayed with a fixed step in the browser and natively headless: both run the same
// game code on the same frames, so their reports must agree.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {test} from "node:test";

import {openGame, phonePage, read, report, siteInBrowser, waitForPage} from "./harness.js";

const binary = process.env.SLICE_RUNNER_BINARY;
// Start, run and steer through the first groups, lift, run again, take a screenshot, and end.
const script = ["at 0.5 click start", "at 6 press 270 700", "at 6.5 drag 150 700", "at 8 drag 330 700",
                "at 9.5 release", "at 10 press 300 650", "at 10.5 drag 200 650", "at 11 key K", "at 13 release",
                "at 14 end", ""].join("\n");

const shared = siteInBrowser();

function nativeReport() {
  const folder = mkdtempSync(path.join(tmpdir(), "slice-runner-replay-"));
  try {
    const scriptFile = path.join(folder, "replay.script");
    writeFileSync(scriptFile, script);
    return JSON.parse(execFileSync(binary, ["--headless", "--seed", "7", "--store", path.join(folder, "progress.db"),
                                            "--script", scriptFile],
                                           {encoding: "utf8", stdio: ["ignore", "pipe", "pipe"]}));
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// A phone drops the GL context of a page in the background: the game draws again and plays on
// exactly as it would have.
async function loseAndRestoreTheContext(page) {
  await waitForPage(page, () => JSON.parse(window.sliceRunner.report()).seconds > 7, "the run under way");
  await read(page, () => {
    window.loseContext = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await new Promise((resolve) => setTimeout(resolve, 300));
  await read(page, () => window.loseContext.restoreContext());
}

const runs = [["", async () => {}], [" through a lost and restored GL context", loseAndRestoreTheContext]];
for (const [how, meanwhile] of runs) {
  test(`a script replayed with a fixed step reports the same in the browser as headless${how}, and vibrates the phone`,
       {skip: !binary && "SLICE_RUNNER_BINARY names no native slice-runner"}, async () => {
    const page = await phonePage(shared.browser);
    // The phone's motor, as the page hands it the game's vibrations, on a phone its player has
    // touched (the script's own touches are no browser events).
    await page.evaluateOnNewDocument(() => {
      window.vibrations = [];
      navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
      Object.defineProperty(navigator, "userActivation", {value: {hasBeenActive: true, isActive: false}});
    });
    await page.goto(shared.server.url, {waitUntil: "load"});
    await read(page, () => localStorage.clear());
    await openGame(page, shared.server.url, {seed: 7, "fixed-step": "", script});
    await meanwhile(page);
    await waitForPage(page, () => window.sliceRunner.ended, "the end of the script");
    const inBrowser = await report(page);
    const vibrations = await read(page, () => window.vibrations);
    await page.close();

    const headless = nativeReport();
    assert.ok(headless.player.z > 5 && headless.coins > 0, `the script plays: ${JSON.stringify(headless)}`);
    assert.deepEqual(inBrowser, headless);
    const played = Object.values(headless.haptics).reduce((sum, count) => sum + count, 0);
    assert.ok(played > 0, "the script makes the phone vibrate");
    assert.equal(vibrations.length, played, JSON.stringify(vibrations));
    for (const pattern of vibrations) assert.ok(pattern.length > 0 && pattern.every((ms) => ms >= 0), `${pattern}`);
  });
}
