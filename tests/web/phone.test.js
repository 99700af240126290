// The page as a phone's player meets it: sound from the first touch and none while hidden, a lost
// GL context drawn again, Esc harmless, buttons big enough for fingers, storage trouble told on
// the page, and a request to turn the phone upright in landscape.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {openGame, phonePage, read, report, siteInBrowser, waitForPage, waitForReport} from "./harness.js";

const shared = siteInBrowser();
const sound = (page) => read(page, () => window.sliceRunner.sound);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The centre of a UI element of the report, in CSS pixels (the report's are the canvas's).
async function centreOf(page, name) {
  const element = (await report(page)).ui.find((candidate) => candidate.name === name);
  assert.ok(element, `no ${name} on the page`);
  const box = await read(page, () => {
    const canvas = document.getElementById("canvas");
    return {...canvas.getBoundingClientRect().toJSON(), pixels: canvas.width};
  });
  const scale = box.width / box.pixels;
  const [x, y, width, height] = element.rect;
  return {x: box.x + (x + width / 2) * scale, y: box.y + (y + height / 2) * scale, width: width * scale,
          height: height * scale};
}

describe("sound", () => {
  const starts = [
    ["a tap", async (page) => {
      const start = await centreOf(page, "start");
      await page.touchscreen.tap(start.x, start.y);
    }],
    ["a click", async (page) => {
      const start = await centreOf(page, "start");
      await page.mouse.click(start.x, start.y);
    }],
    ["a key", (page) => page.keyboard.press("Space")],
  ];
  for (const [input, give] of starts) {
    test(`starts with ${input}, not before`, async () => {
      const page = await phonePage(shared.browser, {width: 390, height: 844, pixelRatio: 3});
      await openGame(page, shared.server.url, {seed: 1});
      await waitForPage(page, () => window.sliceRunner.sound !== "none", "the game's sound opened");
      await pause(300);
      assert.equal(await sound(page), "suspended", "nobody has touched the page yet");
      await give(page);
      await waitForPage(page, () => window.sliceRunner.sound === "running", `the sound running after ${input}`, 10000);
      await page.close();
    });
  }

  test("is held while the page is hidden and goes on when it is shown again", async () => {
    const page = await phonePage(shared.browser, {width: 390, height: 844, pixelRatio: 3});
    await openGame(page, shared.server.url, {seed: 1});
    const start = await centreOf(page, "start");
    await page.touchscreen.tap(start.x, start.y);
    await waitForPage(page, () => window.sliceRunner.sound === "running", "the sound running", 10000);
    const other = await shared.browser.newPage();
    await other.bringToFront();
    await waitForPage(page, () => document.hidden && window.sliceRunner.sound === "suspended", "silence while hidden", 10000);
    await pause(1000);
    assert.equal(await sound(page), "suspended", "still silent a second later");
    await page.bringToFront();
    await waitForPage(page, () => !document.hidden && window.sliceRunner.sound === "running", "the sound back", 10000);
    await other.close();
    await page.close();
  });
});

test("a lost GL context is restored and the game draws as before", async () => {
  const page = await phonePage(shared.browser, {width: 360, height: 640, pixelRatio: 2});
  await openGame(page, shared.server.url, {seed: 1, "fixed-step": "", script: "at 60 end\n"});
  await waitForReport(page, (current) => current.seconds > 1, "a second of the intro");
  const before = await page.screenshot({encoding: "base64"});
  await read(page, () => {
    window.loseContext = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await waitForPage(page, () => Module.canvas.getContext("webgl2").isContextLost(), "the context lost");
  const whileLost = (await report(page)).seconds;
  await pause(300);
  await read(page, () => window.loseContext.restoreContext());
  await waitForReport(page, (current) => current.seconds > whileLost + 0.5, "the game going on");
  const after = await page.screenshot({encoding: "base64"});
  const compared = await read(page, async (first, second) => {
    const pixelsOf = async (png) => {
      const image = new Image();
      image.src = "data:image/png;base64," + png;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    };
    const [a, b] = [await pixelsOf(first), await pixelsOf(second)];
    let difference = 0;
    const colours = new Set();
    for (let i = 0; i < a.length; i += 4 * 16) {
      difference += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      colours.add((b[i] >> 4) * 256 + (b[i + 1] >> 4) * 16 + (b[i + 2] >> 4));
    }
    return {meanDifference: difference / (3 * (a.length / (4 * 16))), colours: colours.size};
  }, before, after);
  assert.ok(compared.colours > 20, `a picture after the restore, not a blank canvas: ${JSON.stringify(compared)}`);
  // The boss breathes in the intro, so the two pictures differ a little.
  assert.ok(compared.meanDifference < 12, `the same picture as before the loss: ${JSON.stringify(compared)}`);
  const current = await report(page);
  assert.equal(current.outcome, "intro");
  assert.deepEqual(current.screens, ["AwakeBossScreen"], "the UI is drawn again too");
  await page.close();
});

// The browser refuses a vibration before the player's first touch; asking anyway at every hit
// would cost the page's thread a console warning each time.
test("the phone vibrates at the hits once its player has touched the page, and is not asked before", async () => {
  const page = await phonePage(shared.browser);
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
  });
  await openGame(page, shared.server.url, {seed: 7, autopilot: ""});
  const played = (current) => Object.values(current.haptics).reduce((sum, count) => sum + count, 0);
  const untouched = await waitForReport(page, (current) => played(current) >= 3, "hits before any touch");
  assert.equal(await read(page, () => window.vibrations.length), 0, "no vibration asked for before the touch");
  // A key the game has no use for: a touch would stop the autopilot's runner.
  await page.keyboard.press("KeyQ");
  assert.equal(await read(page, () => navigator.userActivation.hasBeenActive), true);
  await waitForReport(page, (current) => played(current) >= played(untouched) + 3, "hits after the touch");
  assert.ok(await read(page, () => window.vibrations.length) > 0, "the hits after the touch vibrate");
  await page.close();
});

test("Esc in a desktop browser leaves the game running", async () => {
  const page = await shared.browser.newPage();
  page.consoleLines = [];
  await page.setViewport({width: 1000, height: 800});
  await openGame(page, shared.server.url, {seed: 1});
  await page.keyboard.press("Escape");
  const afterEsc = await report(page);
  await waitForReport(page, (current) => current.seconds > afterEsc.seconds + 0.5, "the game going on after Esc");
  assert.equal(await read(page, () => window.sliceRunner.ended), false);
  await page.close();
});

test("every button of a 360 x 640 phone takes a tap 44 CSS pixels across", async () => {
  const page = await phonePage(shared.browser, {width: 360, height: 640, pixelRatio: 2});
  await openGame(page, shared.server.url, {seed: 1});
  const settings = await centreOf(page, "settings");
  assert.ok(settings.height < 44, `the Settings button is drawn smaller than a finger: ${JSON.stringify(settings)}`);
  // Below what is drawn, within the finger's 44 pixels.
  await page.touchscreen.tap(settings.x, settings.y + 20);
  await waitForReport(page, (current) => current.screens.includes("SettingsScreen"), "the settings open");
  const close = await centreOf(page, "window/close");
  await page.touchscreen.tap(close.x - 20, close.y + 20);
  await waitForReport(page, (current) => !current.screens.includes("SettingsScreen"), "the settings closed");
  await page.close();
});

describe("storage that cannot keep progress", () => {
  const full = () => {
    Storage.prototype.setItem = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  };
  const off = () => {
    Object.defineProperty(window, "localStorage", {get() { throw new DOMException("Access is denied", "SecurityError"); }});
  };
  // A damaged value fills what the storage has left: there is no room to keep it aside.
  const damagedAndFull = () => {
    localStorage.setItem("slice-runner.settings", "damaged " + "x".repeat(1000));
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.includes(".damaged")) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
  };
  const cases = [
    ["full", full, /progress will not be kept/],
    ["switched off", off, /progress will not be kept/],
    ["too full to keep a damaged value aside", damagedAndFull, /damaged and could not be kept aside/],
  ];
  for (const [what, trouble, told] of cases) {
    test(`is told on the page when ${what}, in a line clear of the game`, async () => {
      const page = await phonePage(shared.browser, {width: 390, height: 844, pixelRatio: 3});
      const script = await page.evaluateOnNewDocument(trouble);
      await openGame(page, shared.server.url, {seed: 1});
      // The game's writes wait for the browser's answer about the settings' lock, which may come
      // a moment after the first frame.
      await waitForPage(page, () => !document.getElementById("notice").hidden, "the notice", 5000).catch(() => {});
      const notice = await read(page, () => {
        const element = document.getElementById("notice");
        const style = getComputedStyle(element);
        return {shown: !element.hidden && style.display !== "none", text: element.textContent,
                pointerEvents: style.pointerEvents, height: element.getBoundingClientRect().height};
      });
      assert.ok(notice.shown, JSON.stringify(notice));
      assert.match(notice.text, told);
      assert.equal(notice.pointerEvents, "none", "touches go through to the game");
      assert.ok(notice.height < 844 * 0.08, `a small line: ${notice.height} pixels`);
      await page.removeScriptToEvaluateOnNewDocument(script.identifier);
      await page.close();
    });
  }
});

describe("the page turned", () => {
  const cases = [
    ["a phone in landscape", {width: 844, height: 390, pixelRatio: 3, touch: true}, true],
    ["a phone upright", {width: 390, height: 844, pixelRatio: 3, touch: true}, false],
    ["a desktop browser's wide window", {width: 1366, height: 768, pixelRatio: 1, touch: false}, false],
  ];
  for (const [what, size, asked] of cases) {
    test(`${what} ${asked ? "asks" : "does not ask"} to be turned upright`, async () => {
      const page = await shared.browser.newPage();
      await page.setViewport({width: size.width, height: size.height, deviceScaleFactor: size.pixelRatio,
                              hasTouch: size.touch, isMobile: size.touch});
      page.consoleLines = [];
      await openGame(page, shared.server.url, {seed: 1});
      const overlay = await read(page, () => {
        const box = document.getElementById("turn-phone").getBoundingClientRect();
        return {shown: getComputedStyle(document.getElementById("turn-phone")).display !== "none",
                covers: box.width >= innerWidth && box.height >= innerHeight,
                text: document.getElementById("turn-phone").textContent.trim()};
      });
      assert.equal(overlay.shown, asked, JSON.stringify(overlay));
      if (asked) {
        assert.ok(overlay.covers, "over the whole page");
        assert.match(overlay.text, /Turn your phone upright/);
      }
      await page.close();
    });
  }
});
