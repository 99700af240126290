"use strict";
// The page around the game: checks for WebGL 2, shows the download's progress, hands the
// address's options to the game, and offers window.sliceRunner to tests and tools. (SDL's
// audio starts the sound itself on the first touch, click or key, as browsers require.)

const loading = document.getElementById("loading");
const loadingText = document.getElementById("loading-text");
const loadingBar = document.getElementById("loading-bar");
const failure = document.getElementById("failure");
const canvas = document.getElementById("canvas");
const fullscreen = document.getElementById("fullscreen");

function showFailure(message) {
  loading.hidden = true;
  failure.hidden = false;
  failure.textContent = message;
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

// How much of the page's two big files has arrived: the game's code and its fonts.
const downloads = {code: {loaded: 0, total: 0}, data: {loaded: 0, total: 0}};
function showProgress() {
  const loaded = downloads.code.loaded + downloads.data.loaded;
  const total = downloads.code.total + downloads.data.total;
  if (total > 0) loadingBar.value = loaded / total;
  loadingText.textContent = "Loading Slice Runner… " + (total > 0 ? Math.round((100 * loaded) / total) + "%" : "");
}

// The game's code is fetched here rather than by the loader, so that its progress shows.
async function fetchWithProgress(url, into) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
  into.total = Number(response.headers.get("Content-Length")) || 0;
  const reader = response.body.getReader();
  const chunks = [];
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    chunks.push(value);
    into.loaded += value.length;
    showProgress();
  }
  return new Blob(chunks).arrayBuffer();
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
};

var Module = {
  canvas,
  arguments: gameArguments(query),
  preRun: [() => {
    if (query.has("script")) Module.FS.writeFile("/page.script", query.get("script"));
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  setStatus: (text) => {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) {
      downloads.data.loaded = Number(progress[1]);
      downloads.data.total = Number(progress[2]);
      showProgress();
    }
  },
  instantiateWasm: (imports, done) => {
    fetchWithProgress("slice-runner.wasm", downloads.code)
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => done(result.instance))
      .catch((error) => showFailure("The game could not be loaded: " + error.message));
    return {};
  },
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
    loading.hidden = true;
  },
};

canvas.addEventListener("contextmenu", (event) => event.preventDefault());
// A double tap or a pinch anywhere must not zoom the page away from the game.
document.addEventListener("dblclick", (event) => event.preventDefault(), {passive: false});
document.addEventListener("gesturestart", (event) => event.preventDefault(), {passive: false});

if (!document.createElement("canvas").getContext("webgl2")) {
  showFailure("Slice Runner needs WebGL 2, which this browser does not offer (or has switched off). " +
              "Please open the page in a current Chrome, Firefox, Safari or Edge.");
} else {
  offerFullscreen();
  const game = document.createElement("script");
  game.src = "slice-runner.js";
  game.onerror = () => showFailure("The game could not be loaded (slice-runner.js is missing).");
  document.body.appendChild(game);
}
