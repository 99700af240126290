// The page's saved progress in localStorage: a value the game did not write is kept aside
// exactly as it was, whatever it holds, and a second tab plays without saving into the first
// tab's progress. The page is read through CDP without a user gesture.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {openGame, phonePage, siteInBrowser, waitForPage} from "./harness.js";

const shared = siteInBrowser();

const settingsKey = "slice-runner.settings";

async function evaluate(page, expression) {
  page.cdp ??= await page.createCDPSession();
  const {result, exceptionDetails} = await page.cdp.send("Runtime.evaluate",
      {expression, returnByValue: true, awaitPromise: true, userGesture: false});
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
  return result.value;
}

// Compared in the page: a lone surrogate would not cross the protocol as it is.
const storedExactly = (page, key, value) =>
  evaluate(page, `localStorage.getItem(${JSON.stringify(key)}) === ${JSON.stringify(value)}`);
const store = async (page) => JSON.parse(await evaluate(page, "window.sliceRunner.report()")).store;

describe("a value the game did not write", () => {
  const cases = [
    {what: "a value that starts with U+0000", value: "\u0000slice-runner settings 1\nLEVEL 3\n"},
    {what: "right lines, then a U+0000 and a hand-edited tail", value: "slice-runner settings 1\nLEVEL 3\n\u0000LEVEL 9 edited\n"},
    {what: "a lone surrogate", value: "slice-runner settings 1\nLEVEL \ud800 3\n"},
  ];
  for (const {what, value} of cases) {
    test(`${what} is told, kept aside exactly as it was and replaced`, async () => {
      const page = await phonePage(shared.browser);
      await openGame(page, shared.server.url);
      await evaluate(page, `localStorage.clear(); localStorage.setItem("${settingsKey}", ${JSON.stringify(value)})`);
      page.consoleLines.length = 0;
      await openGame(page, shared.server.url);
      assert.equal((await store(page)).LEVEL, 0, "a fresh start");
      assert.ok(page.consoleLines.some((line) => line.includes(`kept as '${settingsKey}.damaged'`)),
                page.consoleLines.join("\n"));
      assert.ok(await storedExactly(page, settingsKey + ".damaged", value), "the damaged value as it was");
      assert.ok(await evaluate(page, `localStorage.getItem("${settingsKey}").startsWith("slice-runner settings 1\\n")`));
      await evaluate(page, "localStorage.clear()");
      await page.close();
    });
  }
});

describe("a second tab", () => {
  test("plays without saving, says so on the page, and leaves the first tab's progress as it was", async () => {
    const first = await phonePage(shared.browser);
    await openGame(first, shared.server.url);
    assert.equal(await evaluate(first, `document.getElementById("store-notice")`), null);
    const saved = await evaluate(first, `localStorage.getItem("${settingsKey}")`);
    assert.match(saved, /MUSIC 1/);

    const second = await phonePage(shared.browser);
    await openGame(second, shared.server.url, {script: "at 0.5 click settings\nat 1.5 click music\nat 2 end\n"});
    await waitForPage(second, () => window.sliceRunner.ended, "the end of the script");
    assert.equal((await store(second)).MUSIC, 0, "the switch works in the tab");
    assert.match(await evaluate(second, `document.getElementById("store-notice")?.textContent ?? ""`),
                 /open in another tab.*plays without saving/);
    assert.equal(await evaluate(second, `localStorage.getItem("${settingsKey}")`), saved,
                 "the first tab's progress untouched");

    // Once the first tab is gone, a new start of the page saves again.
    await first.close();
    // A closed tab's lock is let go a moment after the tab has gone, not as the close returns.
    await waitForPage(second, async () => !(await navigator.locks.query()).held
        .some((lock) => lock.name === "slice-runner.settings"), "the first tab to let go of the settings");
    await openGame(second, shared.server.url, {script: "at 0.5 click settings\nat 1.5 click music\nat 2 end\n"});
    await waitForPage(second, () => window.sliceRunner.ended, "the end of the script");
    assert.equal(await evaluate(second, `document.getElementById("store-notice")`), null);
    assert.match(await evaluate(second, `localStorage.getItem("${settingsKey}")`), /MUSIC 0/);
    await evaluate(second, "localStorage.clear()");
    await second.close();
  });
});
