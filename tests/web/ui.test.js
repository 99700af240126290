// The page's own button and the game's UI together in headless Chromium: the full-screen button
// never covers a text or button of the game's, and the settings screen's link opens in a new tab
// while the game plays on. The page is read without user gestures and touched with touch events.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {launchBrowser, openGame, phonePage, quietReport, readPage, serveSite, tap} from "./harness.js";

// Where the game's UI and the page's button are, in page pixels from the top left.
async function layout(page) {
  const {canvas, button} = await readPage(page, `(() => {
    const box = (element) => { const r = element.getBoundingClientRect();
                               return {x: r.x, y: r.y, width: r.width, height: r.height}; };
    return {canvas: box(document.getElementById("canvas")), button: box(document.getElementById("fullscreen"))};
  })()`);
  const current = await quietReport(page);
  const elements = current.ui.map((element) => ({...element, x: canvas.x + element.rect[0], y: canvas.y + element.rect[1],
                                                 width: element.rect[2], height: element.rect[3]}));
  return {button, elements, screens: current.screens};
}

// Apart by at least the margin.
const apart = (a, b, margin) => a.x + a.width + margin <= b.x || b.x + b.width + margin <= a.x ||
                                a.y + a.height + margin <= b.y || b.y + b.height + margin <= a.y;

async function waitForScreen(page, screen, what) {
  const started = Date.now();
  for (;;) {
    const current = await quietReport(page);
    if (current.screens.includes(screen)) return current;
    if (Date.now() - started > 120000) throw new Error(`waited for ${what}: ${JSON.stringify(current.screens)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const centre = (element) => ({x: element.x + element.width / 2, y: element.y + element.height / 2});
const named = (view, name) => view.elements.find((element) => element.name === name);

describe("the page's full-screen button", () => {
  let server;
  let browser;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  // Clear of every text and button of the intro, the menu and the run, by a margin.
  const margin = 6;
  const expectClear = (view, where) => {
    assert.equal((view.button.width > 0), true, "the button is there");
    for (const element of view.elements) {
      assert.ok(apart(view.button, element, margin),
                `${where}: the button ${JSON.stringify(view.button)} is over ${element.name} ${JSON.stringify(element)}`);
    }
  };

  for (const size of [{width: 390, height: 844}, {width: 360, height: 640}, {width: 540, height: 960}]) {
    test(`covers nothing of the game's at ${size.width} x ${size.height}`, async () => {
      const page = await phonePage(browser, size);
      await openGame(page, server.url, {seed: 1});
      const intro = await layout(page);
      expectClear(intro, "intro");
      const start = centre(named(intro, "start"));
      await tap(page, start.x, start.y);
      await waitForScreen(page, "MainMenuScreen", "the menu");
      expectClear(await layout(page), "menu");
      await page.close();

      // The run with the combo meter up, as the autopilot plays it.
      const run = await phonePage(browser, size);
      await openGame(run, server.url, {seed: 1, autopilot: ""});
      const started = Date.now();
      let view = await layout(run);
      while (!view.elements.some((element) => element.name.startsWith("combo meter/")) && Date.now() - started < 120000) {
        await new Promise((resolve) => setTimeout(resolve, 200));
        view = await layout(run);
      }
      assert.ok(view.elements.some((element) => element.name === "combo meter/coins"), "the combo meter came up");
      expectClear(view, "run");
      await run.close();
    });
  }
});

describe("the settings screen's link", () => {
  let server;
  let browser;
  before(async () => {
    server = await serveSite();
    // Chromium blocks pop-ups as a browser does: a new tab needs the player's touch.
    browser = await launchBrowser([], {blockPopups: true});
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  test("opens in a new tab a third of a second after its tap, and the game plays on", async () => {
    const page = await phonePage(browser);
    await openGame(page, server.url, {seed: 1});
    const intro = await layout(page);
    const settings = centre(named(intro, "settings"));
    await tap(page, settings.x, settings.y);
    await waitForScreen(page, "SettingsScreen", "the settings");
    await new Promise((resolve) => setTimeout(resolve, 500));
    const privacy = named(await layout(page), "window/privacy");
    assert.ok(privacy, "the settings show the privacy note's button");

    let openedAt = null;
    const opened = new Promise((resolve) => browser.on("targetcreated", (target) => {
      if (target.type() !== "page") return;
      openedAt ??= Date.now();
      resolve(target);
    }));
    const before = await quietReport(page);
    const tappedAt = Date.now();
    await tap(page, centre(privacy).x, centre(privacy).y);
    const tab = await Promise.race([opened, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
    assert.ok(tab, "a new tab opened");
    assert.ok(openedAt - tappedAt >= 300, `opened ${openedAt - tappedAt} ms after the tap`);
    const address = tab.url() === "about:blank" ? (await browser.waitForTarget((t) => t === tab && t.url() !== "about:blank",
                                                                                {timeout: 5000})).url() : tab.url();
    assert.match(address, /^https:\/\//);
    assert.notEqual(address, page.url());

    // Back from the new tab, the player finds the game going on where it was.
    (await tab.page())?.close();
    await page.bringToFront();
    const back = await quietReport(page);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await quietReport(page);
    assert.ok(later.seconds > back.seconds + 0.5, `the game plays on: ${back.seconds} s, then ${later.seconds} s`);
    assert.ok(back.seconds >= before.seconds);
    assert.deepEqual(later.screens.at(-1), "SettingsScreen");
    assert.equal(await readPage(page, "window.sliceRunner.failed"), null);
    await page.close();
  });
});
