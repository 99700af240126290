"use strict";
// The page around the game: checks for WebGL 2, downloads the game showing every byte's progress
// (its code compiles while it arrives), hands the address's options to the game, starts and
// pauses its sound with the page, keeps the page offline through the service worker, tells the
// player when progress cannot be kept, and offers window.sliceRunner to tests and tools.

const loading = document.getElementById("loading");
const loadingShare = document.getElementById("loading-share");
const loadingBar = document.getElementById("loading-bar");
const failure = document.getElementById("failure");
const notice = document.getElementById("notice");
const canvas = document.getElementById("canvas");
const fullscreen = document.getElementById("fullscreen");

// The sizes of the game's files; the build writes them on this line.
const siteBytes = {};

function showFailure(message) {
  loading.hidden = true;
  failure.hidden = false;
  failure.textContent = message;
}

// Once the loading screen is on show: a busy GPU can hold its first picture back, and the
// downloads would hold it back further. The browsers that can tell note its text as the page's
// largest paint; elsewhere, in a hidden page, after the player's first input or a second, it
// counts as shown. The game's first frame replaces it only then, as one taken away before it was
// shown counts as never shown.
const loadingScreenSeen = new Promise((resolve) => {
  if (!PerformanceObserver.supportedEntryTypes?.includes("largest-contentful-paint") || document.hidden) {
    resolve();
    return;
  }
  new PerformanceObserver((entries, observer) => {
    observer.disconnect();
    resolve();
  }).observe({type: "largest-contentful-paint", buffered: true});
  for (const kind of ["pointerdown", "keydown", "visibilitychange"]) document.addEventListener(kind, resolve, {once: true});
  setTimeout(resolve, 1000);
});

function showNotice(message) {
  notice.textContent = message;
  notice.hidden = false;
}

// ?seed=3&fixed-step&autopilot&levels=2&max-seconds=60&size=540x960&script=TEXT become the
// game's options (--seed 3 --fixed-step ...); the script's text is handed over as a file.
function gameArguments(query) {
  const args = [];
  for (const [name, value] of query) {
    if (name === "script") continue;
    args.push("--" + name);
    if (value !== "") args.push(value);
  }
  if (query.has("script")) args.push("--script", "/page.script");
  return args;
}

// Bytes arrived of each of the game's files, against their sizes as built (as they arrive, after
// the transfer's compression is undone).
const downloads = {};
function showProgress() {
  let loaded = 0;
  let total = 0;
  for (const file of Object.values(downloads)) {
    loaded += file.loaded;
    total += Math.max(file.total, file.loaded);
  }
  const share = total > 0 ? loaded / total : 0;
  loadingBar.value = share;
  loadingShare.textContent = Math.floor(100 * share) + "%";
}

// The response of a file of the game, its body counted as it is read.
async function download(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
  const file = downloads[name];
  // Without the build's size (a file served as it is), the transfer's one.
  if (!file.total && !response.headers.get("Content-Encoding")) file.total = Number(response.headers.get("Content-Length")) || 0;
  const reader = response.body.getReader();
  const counted = new ReadableStream({
    async pull(controller) {
      const {done, value} = await reader.read();
      if (done) {
        controller.close();
        return;
      }
      file.loaded += value.length;
      showProgress();
      controller.enqueue(value);
    },
  });
  return new Response(counted, {headers: {"Content-Type": response.headers.get("Content-Type") ?? ""}});
}

// All three files at once from the start; the code compiles while it downloads where the host
// names it WebAssembly.
function downloadGame() {
  for (const name of ["slice-runner.js", "slice-runner.wasm", "slice-runner.data"]) {
    downloads[name] = {loaded: 0, total: siteBytes[name] ?? 0};
  }
  showProgress();
  const code = download("slice-runner.wasm").then(async (response) => {
    if (WebAssembly.compileStreaming && response.headers.get("Content-Type").startsWith("application/wasm")) {
      return WebAssembly.compileStreaming(response);
    }
    return WebAssembly.compile(await response.arrayBuffer());
  });
  const data = download("slice-runner.data").then((response) => response.arrayBuffer());
  const loader = download("slice-runner.js").then((response) => response.text());
  return {code, data, loader};
}

// Browsers let sound start only in a touch's end, a click or a key press (SDL's own try comes at
// the touch's start, too early on a phone), so each of them tries until it runs. A hidden page is
// silent, as the game pauses there.
function audioContext() {
  return typeof Module.SDL2 === "object" ? Module.SDL2.audioContext : undefined;
}
function followSoundWithThePage() {
  const start = () => {
    const context = audioContext();
    if (context && context.state !== "running" && !document.hidden) context.resume().catch(() => {});
  };
  for (const kind of ["touchend", "click", "keydown"]) document.addEventListener(kind, start, {capture: true, passive: true});
  document.addEventListener("visibilitychange", () => {
    const context = audioContext();
    if (!context) return;
    if (document.hidden) {
      context.suspend().catch(() => {});
    } else if (!navigator.userActivation || navigator.userActivation.hasBeenActive) {
      start();
    }
  });
}

// Probes the browser's storage once at the start; the game's own writes report their failures too.
function checkStorage() {
  try {
    const probe = "slice-runner.probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
  } catch (error) {
    storageFailed("slice-runner.settings");
  }
}
function storageFailed(key) {
  if (/\.damaged(\.\d+)?$/.test(key)) {
    showNotice("Your saved progress was damaged and could not be kept aside: storage is full.");
  } else if (notice.hidden) {
    showNotice("Your progress will not be kept: storage is full or switched off.");
  }
}

function offerFullscreen() {
  const root = document.documentElement;
  if (!root.requestFullscreen) return;
  const update = () => { fullscreen.hidden = document.fullscreenElement !== null; };
  fullscreen.addEventListener("click", () => {
    root.requestFullscreen({navigationUI: "hide"}).then(() => {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(() => {});
    }).catch(() => {});
  });
  document.addEventListener("fullscreenchange", update);
  update();
}

// Keeps the page for offline play, registered after the first frame so that its copy of the
// files does not compete with the game's download.
function keepOffline() {
  navigator.serviceWorker?.register("sw.js").catch((error) => {
    console.warn("The page cannot be kept for offline play: " + error.message);
  });
}

// A newer build whose worker waits is let in before the game starts (the page then loads again
// with it), never while it runs.
async function letNewerBuildIn() {
  if (!navigator.serviceWorker?.controller) return false;
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration?.waiting) return false;
  navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
  registration.waiting.postMessage("take-over");
  return true;
}

const query = new URLSearchParams(location.search);
window.sliceRunner = {
  // The game's report JSON (the same fields as a headless run's) at any moment of play.
  report: () => { throw new Error("the game has not started yet"); },
  // Milliseconds from the navigation to the game's first frame on the canvas.
  firstFrameMs: null,
  // Why the game could not start, if it could not.
  failed: null,
  // Whether the run is over (the end of an address's script, or its autopilot's last level).
  ended: false,
  // Whether the game's code runs.
  started: false,
  // The sound's state: "running" when it is heard, "suspended" while the browser or the hidden
  // page holds it, "none" before the game opens it.
  get sound() { return audioContext()?.state ?? "none"; },
};

var Module = {
  canvas,
  arguments: gameArguments(query),
  locateFile: (name) => name,
  preRun: [() => {
    if (query.has("script")) Module.FS.writeFile("/page.script", query.get("script"));
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  showFailure: (message) => {
    window.sliceRunner.failed = message;
    showFailure("The game could not start: " + message);
  },
  connectRun: (run) => {
    window.sliceRunner.report = () => Module.UTF8ToString(Module._slice_runner_report(run));
  },
  runEnded: () => { window.sliceRunner.ended = true; },
  firstFrame: () => {
    window.sliceRunner.firstFrameMs = performance.now();
    loadingScreenSeen.then(() => { loading.hidden = true; });
    keepOffline();
  },
  storageFailed,
};

// The game goes on once its code is compiled and its loader and data are here.
function startGame({code, data, loader}) {
  Module.instantiateWasm = (imports, done) => {
    code.then((compiled) => WebAssembly.instantiate(compiled, imports))
      .then((instance) => done(instance))
      .catch((error) => showFailure("The game could not be loaded: " + error.message));
    return {};
  };
  Promise.all([loader, data]).then(([text, bytes]) => {
    Module.getPreloadedPackage = () => bytes;
    window.sliceRunner.started = true;
    const game = document.createElement("script");
    game.textContent = text;
    document.body.appendChild(game);
  }).catch((error) => showFailure("The game could not be loaded: " + error.message));
}

canvas.addEventListener("contextmenu", (event) => event.preventDefault());
// A double tap or a pinch anywhere must not zoom the page away from the game.
document.addEventListener("dblclick", (event) => event.preventDefault(), {passive: false});
document.addEventListener("gesturestart", (event) => event.preventDefault(), {passive: false});
document.addEventListener("touchmove", (event) => { if (event.touches.length > 1) event.preventDefault(); }, {passive: false});
// A phone drops the GL context of a page in the background; only a page that says it can make
// everything again gets it back, and the game then does.
canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());

if (!document.createElement("canvas").getContext("webgl2")) {
  showFailure("Slice Runner needs WebGL 2, which this browser does not offer (or has switched off). " +
              "Please open the page in a current Chrome, Firefox, Safari or Edge.");
} else {
  offerFullscreen();
  followSoundWithThePage();
  checkStorage();
  // The downloads wait for the loading screen to be on show, which they would otherwise hold back.
  loadingScreenSeen.then(() => {
    const files = downloadGame();
    letNewerBuildIn().then((restarting) => { if (!restarting) startGame(files); }, () => startGame(files));
  });
}
