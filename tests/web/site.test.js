// The page as a site: its server sends each file compressed and typed, a cold load stays small
// and counts every byte, the page installs and plays offline, and a new build waits for the next
// start instead of meeting a running game.
import assert from "node:assert/strict";
import {cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync} from "node:fs";
import http from "node:http";
import {tmpdir} from "node:os";
import path from "node:path";
import {describe, test} from "node:test";

import {openGame, phonePage, read, report, serveSite, site, siteInBrowser, waitForPage, waitForReport} from "./harness.js";

const shared = siteInBrowser();

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on("error", reject);
  });
}

describe("the server", () => {
  const cases = [
    ["slice-runner.wasm", "br, gzip", "br", "application/wasm"],
    ["slice-runner.wasm", "gzip", "gzip", "application/wasm"],
    ["slice-runner.wasm", "", undefined, "application/wasm"],
    ["slice-runner.wasm", "br;q=0, gzip", "gzip", "application/wasm"],
    ["slice-runner.js", "gzip, deflate, br", "br", "text/javascript; charset=utf-8"],
    ["slice-runner.data", "br", "br", "application/octet-stream"],
    ["", "br", "br", "text/html; charset=utf-8"],
    ["slice-runner.webmanifest", "br", "br", "application/manifest+json"],
    ["icon-512.png", "br, gzip", undefined, "image/png"],
  ];
  for (const [file, accepted, encoding, type] of cases) {
    test(`sends /${file} for "${accepted}" ${encoding ?? "as it is"}, as ${type}`, async () => {
      const response = await get(shared.server.url + file, {"Accept-Encoding": accepted});
      assert.equal(response.status, 200);
      assert.equal(response.headers["content-encoding"], encoding);
      assert.equal(response.headers["content-type"], type);
      assert.equal(response.headers.vary, "Accept-Encoding");
      assert.equal(response.headers["cache-control"], "no-cache");
      const stored = path.join(site, (file || "index.html") + ({br: ".br", gzip: ".gz"}[encoding] ?? ""));
      assert.equal(Number(response.headers["content-length"]), statSync(stored).size);
      assert.deepEqual(response.body, readFileSync(stored));
    });
  }

  test("revalidates a file by its tag, which a rewrite within the same second changes", async () => {
    const folder = mkdtempSync(path.join(tmpdir(), "slice-runner-site-"));
    writeFileSync(path.join(folder, "index.html"), "first");
    const server = await serveSite(folder);
    try {
      const first = await get(server.url);
      assert.equal((await get(server.url, {"If-None-Match": first.headers.etag})).status, 304);
      writeFileSync(path.join(folder, "index.html"), "again");
      const again = await get(server.url, {"If-None-Match": first.headers.etag});
      assert.equal(again.status, 200);
      assert.equal(again.body.toString(), "again");
    } finally {
      server.close();
      rmSync(folder, {recursive: true, force: true});
    }
  });

  test("answers a name outside the site or not in it with 404", async () => {
    for (const name of ["nothing-here.js", "..%2F..%2Fetc%2Fpasswd", "%2e%2e/harness.js"]) {
      assert.equal((await get(shared.server.url + name)).status, 404, name);
    }
  });
});

// The whole of a first visit's transfer, and the page's own count of the game's bytes.
test("a cold load is at most 1,000 KB on the wire, compiles while it downloads and counts every byte", async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  page.consoleLines = [];
  await page.evaluateOnNewDocument(() => {
    window.streamed = 0;
    const compileStreaming = WebAssembly.compileStreaming;
    WebAssembly.compileStreaming = (...args) => {
      window.streamed++;
      return compileStreaming(...args);
    };
  });
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  let onTheWire = 0;
  const encodings = {};
  network.on("Network.responseReceived", ({response}) => {
    const encoding = Object.entries(response.headers).find(([name]) => name.toLowerCase() === "content-encoding");
    encodings[path.basename(new URL(response.url).pathname) || "index.html"] = encoding?.[1];
  });
  network.on("Network.loadingFinished", ({encodedDataLength}) => { onTheWire += encodedDataLength; });
  await openGame(page, shared.server.url, {seed: 1});
  await waitForReport(page, (current) => current.seconds > 1, "a second of play");
  assert.ok(onTheWire <= 1000 * 1024, `${onTheWire} bytes on the wire`);
  for (const file of ["index.html", "page.js", "slice-runner.js", "slice-runner.wasm", "slice-runner.data"]) {
    assert.equal(encodings[file], "br", `${file}: ${JSON.stringify(encodings)}`);
  }
  assert.equal(await read(page, () => window.streamed), 1, "compiled while it downloaded");
  const counted = await read(page, () => ({sizes: siteBytes, downloads, bar: document.getElementById("loading-bar").value}));
  for (const file of ["slice-runner.js", "slice-runner.wasm", "slice-runner.data"]) {
    const size = statSync(path.join(site, file)).size;
    assert.equal(counted.sizes[file], size, `the page knows ${file}'s size from the start`);
    assert.deepEqual(counted.downloads[file], {loaded: size, total: size}, file);
  }
  assert.equal(counted.bar, 1);
  await context.close();
});

describe("installed and offline", () => {
  test("Chromium finds the page installable, with a manifest and icons of the sizes it names", async () => {
    const page = await phonePage(shared.browser, {width: 390, height: 844, pixelRatio: 3});
    await openGame(page, shared.server.url, {seed: 1});
    await waitForPage(page, async () => (await navigator.serviceWorker.ready).active !== null, "the service worker");
    const session = await page.createCDPSession();
    assert.deepEqual((await session.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    const manifest = JSON.parse(readFileSync(path.join(site, "slice-runner.webmanifest"), "utf8"));
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "portrait");
    assert.ok(manifest.name && manifest.short_name && manifest.description && manifest.start_url && manifest.scope);
    const maskable = manifest.icons.filter((icon) => icon.purpose === "maskable");
    assert.equal(maskable.length, 1);
    for (const icon of manifest.icons.filter((candidate) => candidate.type === "image/png")) {
      const png = readFileSync(path.join(site, icon.src));
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
    await page.close();
  });

  test("plays without a network once it has been opened", async () => {
    const page = await phonePage(shared.browser, {width: 390, height: 844, pixelRatio: 3});
    await openGame(page, shared.server.url, {seed: 1});
    await waitForPage(page, async () => (await navigator.serviceWorker.ready).active?.state === "activated",
                      "the service worker");
    await page.setOfflineMode(true);
    try {
      await openGame(page, shared.server.url, {seed: 3});
      assert.equal((await report(page)).outcome, "intro");
    } finally {
      await page.setOfflineMode(false);
      await page.close();
    }
  });
});

test("a new build waits for the next start: a running game keeps its own", async () => {
  const folder = mkdtempSync(path.join(tmpdir(), "slice-runner-site-"));
  cpSync(site, folder, {recursive: true});
  const server = await serveSite(folder);
  const context = await shared.browser.createBrowserContext();
  const open = async () => {
    const page = await context.newPage();
    page.consoleLines = [];
    await openGame(page, server.url, {seed: 1});
    return page;
  };
  const build = (page) => read(page, () => window.build ?? "first");
  try {
    const running = await open();
    await waitForPage(running, async () => (await navigator.serviceWorker.ready).active?.state === "activated",
                      "the first build's worker");
    const startedAt = await read(running, () => window.sliceRunner.firstFrameMs);

    // The next build: another page script, and with it another worker.
    for (const name of readdirSync(folder).filter((file) => /^(page|sw)\.js\./.test(file))) rmSync(path.join(folder, name));
    writeFileSync(path.join(folder, "page.js"), readFileSync(path.join(folder, "page.js"), "utf8") + '\nwindow.build = "second";\n');
    const worker = readFileSync(path.join(folder, "sw.js"), "utf8");
    writeFileSync(path.join(folder, "sw.js"), worker.replace(/^const version = "([^"]*)";/m, 'const version = "$1-next";'));

    const alongside = await open();
    assert.equal(await build(alongside), "first", "a page opened while the game runs gets the running build");
    const workers = () => read(alongside, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      const state = (worker) => worker && `${worker.state} ${new URL(worker.scriptURL).pathname}`;
      return {waiting: state(registration.waiting), installing: state(registration.installing),
              active: state(registration.active), controlled: navigator.serviceWorker.controller !== null};
    });
    const since = Date.now();
    let seen;
    while (!(seen = await workers()).waiting) {
      assert.ok(Date.now() - since < 30000, `the second build's worker waiting: ${JSON.stringify(seen)}`);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    await running.bringToFront();
    await waitForReport(running, (current) => current.seconds > 2, "the running game going on");
    assert.equal(await read(running, () => window.sliceRunner.firstFrameMs), startedAt, "never reloaded");
    assert.equal(await build(running), "first");
    await alongside.close();
    await running.close();

    // The page may load twice: once with the first build, whose worker then lets the second in.
    const next = await context.newPage();
    await next.goto(server.url + "?seed=1", {waitUntil: "load"});
    const started = Date.now();
    while ((await read(next, () => window.build ?? "first").catch(() => "loading")) !== "second") {
      assert.ok(Date.now() - started < 30000, "the second build at the next start");
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    await next.close();
  } finally {
    await context.close();
    server.close();
    rmSync(folder, {recursive: true, force: true});
  }
});
