// What the page's tests share: the page's server for build-web/site, headless Chromium through
// puppeteer-core (Debian's chromium, never a downloaded one), the page read as the page itself
// would (no user gesture, unlike puppeteer's evaluate, so that only real touches and clicks
// start the sound), touches sent as the browser's own touch events, and the game's report.
import {execFileSync, spawn} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {after, before} from "node:test";

import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = process.env.SLICE_RUNNER_SITE ?? path.resolve(here, "../../build-web/site");

const serveScript = path.resolve(here, "../../scripts/web-serve");

// Serves the site's files on a free port of localhost through the page's own server, as a static
// host would: compressed, typed, revalidated on every load.
export async function serveSite(folder = site) {
  const server = spawn("python3", [serveScript, folder, "127.0.0.1:0"], {stdio: ["ignore", "pipe", "inherit"]});
  const url = await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.once("exit", (code) => reject(new Error(`scripts/web-serve ended (${code}) before serving`)));
    server.stdout.setEncoding("utf8");
    server.stdout.once("data", (line) => resolve(line.trim()));
  });
  return {url, close: () => server.kill()};
}

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium package");
}

// Headless Chromium drawing WebGL 2 in software (SwiftShader), with a fresh profile of its own;
// with blockPopups, a page may open a tab only on the user's gesture, as in a real browser. A
// benchmark may start it through a wrapper of its own (executablePath).
export async function launchBrowser(extraArgs = [], {blockPopups = false, executablePath = chromiumOnPath()} = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "slice-runner-chromium-"));
  // As a phone's browser: sound starts only with the player's touch, click or key.
  const args = ["--headless=new", "--autoplay-policy=document-user-activation-required", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", `--user-data-dir=${profile}`,
                ...extraArgs];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath, headless: true, args,
                                          ignoreDefaultArgs: blockPopups ? ["--disable-popup-blocking"] : [],
                                          defaultViewport: null, protocolTimeout: 30000});
  // A page closed while its service worker attaches leaves a reply to that session, which no
  // longer exists, for puppeteer to take as the reply to the browser's next request: a new page
  // then fails once, wrongly.
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...options) => {
    try {
      return await newPage(...options);
    } catch (error) {
      if (!error.message.includes("Session with given id not found")) throw error;
      return newPage(...options);
    }
  };
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// Runs fn(...args) in the page and returns its (awaited) value, as readPage reads an expression.
export async function read(page, fn, ...args) {
  return readPage(page, `(${fn})(...${JSON.stringify(args)})`);
}

// A page of the size of a phone in portrait that takes touches, its console kept for failures.
export async function phonePage(browser, {width = 540, height = 960, pixelRatio = 1} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: pixelRatio, hasTouch: true, isMobile: true});
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.text()));
  page.on("pageerror", (error) => page.consoleLines.push("page error: " + error.message));
  return page;
}

// Opens the game with address options and waits for its first frame.
export async function openGame(page, url, options = {}) {
  const query = new URLSearchParams(options).toString();
  await page.goto(url + (query ? "?" + query : ""), {waitUntil: "load"});
  await waitForPage(page, () => window.sliceRunner.firstFrameMs !== null || window.sliceRunner.failed !== null,
                    "the game's first frame", 30000);
  const failed = await read(page, () => window.sliceRunner.failed);
  if (failed) throw new Error("the game did not start: " + failed + "\n" + page.consoleLines.join("\n"));
}

// Polls the page (a long wait inside the page would run into the protocol's timeout).
export async function waitForPage(page, check, what, timeout = 240000) {
  const started = Date.now();
  while (!(await read(page, check))) {
    if (Date.now() - started > timeout) throw new Error(`waited for ${what}:\n` + page.consoleLines.join("\n"));
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

export async function report(page) {
  return JSON.parse(await read(page, () => window.sliceRunner.report()));
}

// Waits until the report satisfies the check, reading it every few frames.
export async function waitForReport(page, check, what, timeout = 120000) {
  const started = Date.now();
  for (;;) {
    const current = await report(page);
    if (check(current)) return current;
    if (Date.now() - started > timeout) {
      throw new Error(`waited for ${what}; the report: ${JSON.stringify(current).slice(0, 2000)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// One server and one browser for a test file: started before its tests, closed after them.
export function siteInBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// Reads the page through CDP's Runtime.evaluate without a user gesture, as a script of the page
// itself would run: puppeteer's own evaluate grants one, which would hide a page that needs it.
export async function readPage(page, expression) {
  page.cdp ??= await page.createCDPSession();
  const {result, exceptionDetails} = await page.cdp.send("Runtime.evaluate", {
    expression, userGesture: false, returnByValue: true, awaitPromise: true});
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

export async function quietReport(page) {
  return JSON.parse(await readPage(page, "window.sliceRunner.report()"));
}

// A finger put down and lifted at a point of the page, as CDP touch events.
export async function tap(page, x, y) {
  page.cdp ??= await page.createCDPSession();
  await page.cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
  await page.cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}
