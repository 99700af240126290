// The game's page in headless Chromium: it loads and draws, fingers start, steer and stop the
// runner by the game's rules, progress survives a reload, and a browser without WebGL 2 is told.
import assert from "node:assert/strict";
import {mkdtempSync, readdirSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {describe, test} from "node:test";

import {openGame, phonePage, read, report, siteInBrowser, waitForPage, waitForReport} from "./harness.js";

const shared = siteInBrowser();

// Window pixels of the level scene at 540 × 960.
const startButton = {x: 270, y: 775};
const road = {x: 270, y: 700};

const player = (current) => current.player;
const sleepGameSeconds = async (page, seconds) => {
  const from = (await report(page)).seconds;
  await waitForReport(page, (current) => current.seconds >= from + seconds, `${seconds} s of play`);
};

describe("the page with fingers", () => {
  test("starts at the intro; a tap on START and a touch start the run, a drag steers, two fingers follow the rules", async () => {
    const page = await phonePage(shared.browser);
    await openGame(page, shared.server.url, {seed: 1});
    const intro = await report(page);
    assert.deepEqual(await read(page, () => [document.getElementById("loading").hidden,
                                                document.getElementById("loading-bar").value]), [true, 1],
                     "the progress bar filled up and made way for the game");
    assert.equal(intro.outcome, "intro");
    assert.deepEqual(intro.screens, ["AwakeBossScreen"]);
    // SwiftShader sets up each instance of an instanced call as a draw of its own, so on it the
    // meshes' instances are written out into plain calls.
    const calls = await read(page, async () => {
      const counted = {drawElementsInstanced: 0, drawElements: 0};
      const originals = {};
      for (const name of Object.keys(counted)) {
        originals[name] = GLctx[name];
        GLctx[name] = (...args) => {
          counted[name]++;
          return originals[name].apply(GLctx, args);
        };
      }
      for (let frame = 0; frame < 5; frame++) await new Promise(requestAnimationFrame);
      for (const name of Object.keys(counted)) GLctx[name] = originals[name];
      return counted;
    });
    assert.equal(calls.drawElementsInstanced, 0, "no instanced meshes on SwiftShader");
    assert.ok(calls.drawElements > 0, `the meshes drawn written out: ${JSON.stringify(calls)}`);

    // As a phone's browser holds sound back until the player touches the page (headless Chromium
    // does not).
    await read(page, () => Module.SDL2.audioContext.suspend());
    await page.touchscreen.tap(startButton.x, startButton.y);
    await waitForPage(page, () => Module.SDL2.audioContext.state === "running", "the sound starting with the tap");
    await waitForReport(page, (current) => current.outcome === "menu", "the main menu");

    const finger = await page.touchscreen.touchStart(road.x, road.y);
    const running = await waitForReport(page, (current) => current.outcome === "running" && player(current).z > 1,
                                        "the runner running");
    assert.equal(player(running).x, 0);
    await finger.move(road.x - 120, road.y);
    const steered = await waitForReport(page, (current) => player(current).x < -0.5, "the runner steered left");
    assert.ok(player(steered).x >= -1.5, `within the road: ${player(steered).x}`);
    assert.deepEqual(await read(page, () => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1],
                     "the drag moved the runner, not the page");

    // A second finger neither steers nor stops; while two are held drags are ignored.
    const second = await page.touchscreen.touchStart(400, 600);
    const bothHeld = await report(page);
    await finger.move(road.x + 100, road.y);
    await second.move(480, 600);
    await sleepGameSeconds(page, 0.3);
    const afterBothDragged = await report(page);
    assert.equal(player(afterBothDragged).x, player(bothHeld).x, "drags with two fingers held steer nothing");
    assert.ok(player(afterBothDragged).z > player(bothHeld).z, "the runner kept running");

    // Lifting one keeps it running, and the other finger steers again from the first anchor.
    await finger.end();
    await second.move(520, 600);
    const oneLeft = await waitForReport(page, (current) => player(current).x > player(afterBothDragged).x,
                                        "the remaining finger steering");
    await second.end();
    const stopped = await waitForReport(page, (current) => player(current).stopMoveType === "FingerUp" ||
                                                          current.outcome !== "running", "the runner stopping");
    if (stopped.outcome === "running") {
      await sleepGameSeconds(page, 0.3);
      assert.equal(player(await report(page)).z, player(stopped).z, "no finger, no running");
    }
    assert.ok(player(oneLeft).z > player(afterBothDragged).z);
    await page.close();
  });

  test("the canvas shows the level with the road in the middle", async () => {
    const page = await phonePage(shared.browser);
    await openGame(page, shared.server.url, {seed: 1, "fixed-step": "", script: "at 0.5 click start\nat 6 press 270 700\nat 8 release\n"});
    await waitForReport(page, (current) => current.outcome === "running" && player(current).stopMoveType === "FingerUp",
                        "the runner standing on the road");
    const shot = await page.screenshot({encoding: "base64"});
    const colours = await read(page, async (png) => {
      const image = new Image();
      image.src = "data:image/png;base64," + png;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const at = (x, y) => pixels.slice(4 * (y * image.width + x), 4 * (y * image.width + x) + 3);
      const distinct = new Set();
      for (let y = 0; y < image.height; y += 8) {
        for (let x = 0; x < image.width; x += 8) {
          const [r, g, b] = at(x, y);
          distinct.add((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4));
        }
      }
      // Below the runner, in the middle: the road's grey asphalt and its white markings.
      let roadPixels = 0;
      let sampled = 0;
      for (let y = Math.floor(image.height * 0.78); y < image.height * 0.98; y += 4) {
        for (let x = Math.floor(image.width * 0.35); x < image.width * 0.65; x += 4) {
          const [r, g, b] = at(x, y);
          sampled++;
          if (Math.abs(r - g) < 16 && Math.abs(g - b) < 20 && r > 40) roadPixels++;
        }
      }
      return {distinct: distinct.size, roadShare: roadPixels / sampled};
    }, shot);
    assert.ok(colours.distinct > 20, `a picture, not a blank canvas: ${colours.distinct} colours`);
    // An opaque canvas is composited without blending; the game's pictures have no transparency.
    assert.equal(await read(page, () => Module.canvas.getContext("webgl2").getContextAttributes().alpha), false,
                 "the canvas is opaque");
    assert.ok(colours.roadShare > 0.6, `the road under the runner: ${JSON.stringify(colours)}`);
    await page.close();
  });
});

describe("the page with the mouse on a desktop browser", () => {
  test("a click starts, a held button runs and steers, and K downloads a PNG screenshot", async () => {
    const page = await shared.browser.newPage();
    page.consoleLines = [];
    await page.setViewport({width: 1000, height: 800});
    const downloads = mkdtempSync(path.join(tmpdir(), "slice-runner-downloads-"));
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    try {
      await openGame(page, shared.server.url, {seed: 1});
      // The game stands in a portrait column in the middle of the wide window.
      const box = await page.$eval("#canvas", (canvas) => canvas.getBoundingClientRect().toJSON());
      assert.ok(Math.abs(box.width / box.height - 9 / 16) < 0.01, JSON.stringify(box));
      const at = (x, y) => [box.x + (x / 540) * box.width, box.y + (y / 960) * box.height];
      await page.mouse.click(...at(startButton.x, startButton.y));
      await waitForReport(page, (current) => current.outcome === "menu", "the main menu");
      await page.mouse.move(...at(road.x, road.y));
      await page.mouse.down();
      await waitForReport(page, (current) => current.outcome === "running" && player(current).z > 1, "running");
      await page.mouse.move(...at(road.x + 120, road.y), {steps: 4});
      await waitForReport(page, (current) => player(current).x > 0.5, "the runner steered right");
      await page.mouse.up();

      await page.keyboard.press("k");
      const started = Date.now();
      let files = [];
      while (!(files = readdirSync(downloads).filter((name) => name.endsWith(".png"))).length) {
        assert.ok(Date.now() - started < 60000, "no screenshot was downloaded");
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      assert.match(files[0], /^screenshot_\d+-\d+_\d+-\d+-\d+\.png$/);
      const png = readFileSync(path.join(downloads, files[0]));
      assert.deepEqual([...png.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(""), "PNG");
      assert.equal(png.readUInt32BE(16), Math.round(box.width), "the canvas's width");
    } finally {
      rmSync(downloads, {recursive: true, force: true});
      await page.close();
    }
  });
});

describe("saved progress", () => {
  test("survives a reload, and a damaged value is reported, kept aside and replaced", async () => {
    const page = await phonePage(shared.browser);
    await openGame(page, shared.server.url, {script: "at 0.5 click settings\nat 1.5 click music\nat 2 end\n"});
    await waitForPage(page, () => window.sliceRunner.ended, "the end of the script");
    assert.equal((await report(page)).store.MUSIC, 0);

    await openGame(page, shared.server.url);
    assert.equal((await report(page)).store.MUSIC, 0, "the switch as the last run left it");

    await read(page, () => localStorage.setItem("slice-runner.settings", "MUSIC=0 (another program's)"));
    page.consoleLines.length = 0;
    await openGame(page, shared.server.url);
    const fresh = await report(page);
    assert.equal(fresh.store.MUSIC, 1, "a fresh start");
    assert.equal(fresh.outcome, "intro");
    assert.ok(page.consoleLines.some((line) => line.includes("slice-runner.settings") && line.includes("not the game's")),
              page.consoleLines.join("\n"));
    assert.equal(await read(page, () => localStorage.getItem("slice-runner.settings.damaged")),
                 "MUSIC=0 (another program's)");
    await read(page, () => localStorage.clear());
    await page.close();
  });
});

test("a browser without WebGL 2 gets a message, not a blank canvas", async () => {
  const page = await phonePage(shared.browser);
  // As such a browser answers: no WebGL 2 context for any canvas.
  await page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
    };
  });
  await page.goto(shared.server.url, {waitUntil: "load"});
  const message = await page.$eval("#failure", (element) => (element.hidden ? "" : element.textContent));
  assert.match(message, /needs WebGL 2/);
  assert.equal(await read(page, () => typeof Module.calledRun), "undefined", "the game is not loaded at all");
  await page.close();
});
