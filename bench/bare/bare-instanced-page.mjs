// The browser's side of bench/bare/BareInstanced.cpp: the same boxes, camera, lights and the
// game's own shaders (read from ShaderSources.h), one instanced call a frame with the instance data
// streamed every frame, drawn by plain JavaScript on a WebGL 2 canvas of the page. What it takes a
// frame is what the browser itself costs, with no game and no WebAssembly.
import {readFileSync} from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The raw string constants of the renderer's shader header, by name.
export function shaderSources(file = path.resolve(here, "../../src/app/sdl/render/ShaderSources.h")) {
  const sources = {};
  for (const match of readFileSync(file, "utf8").matchAll(/std::string_view (\w+) = R"\(([\s\S]*?)\)";/g)) {
    sources[match[1]] = match[2];
  }
  for (const name of ["kMeshVertexShader", "kFogFunction", "kMeshFragmentShader"]) {
    if (!(name in sources)) throw new Error(`${file} has no ${name}`);
  }
  return sources;
}

// Runs in the page: draws FRAMES frames on requestAnimationFrame and measures the interval
// between them.
function drawBoxes({shaders, boxes, frames, width, height, attributes, wait}) {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  canvas.style.cssText = `position:fixed;left:0;top:0;width:${width}px;height:${height}px`;
  document.body.style.margin = "0";
  document.body.appendChild(canvas);
  const gl = canvas.getContext("webgl2", attributes);
  if (!gl) throw new Error("no WebGL 2");
  const prologue = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  const compile = (kind, text) => {
    const shader = gl.createShader(kind);
    gl.shaderSource(shader, prologue + text);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  };
  const program = gl.createProgram();
  gl.attachShader(program, compile(gl.VERTEX_SHADER, shaders.kMeshVertexShader));
  gl.attachShader(program, compile(gl.FRAGMENT_SHADER, shaders.kFogFunction + shaders.kMeshFragmentShader));
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));

  const cube = [];
  const normals = [[1, 0, 0], [-1, 0, 0], [0, 1, 0], [0, -1, 0], [0, 0, 1], [0, 0, -1]];
  const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  for (const n of normals) {
    const u = n[0] !== 0 ? [0, 1, 0] : [1, 0, 0];
    const v = cross(n, u);
    for (const [su, sv] of [[-1, -1], [1, -1], [1, 1], [-1, -1], [1, 1], [-1, 1]]) {
      for (let k = 0; k < 3; k++) cube.push((n[k] + su * u[k] + sv * v[k]) / 2);
      cube.push(...n);
    }
  }
  // Per instance: the world matrix's top three rows, the colour and the emission (20 floats).
  const instances = new Float32Array(boxes * 20);
  const box = (i, at, size, colour) => {
    instances.set([size[0], 0, 0, at[0], 0, size[1], 0, at[1], 0, 0, size[2], at[2], ...colour, 0, 0, 0, 0], i * 20);
  };
  box(0, [0, -0.6, 40], [200, 1, 200], [0.35, 0.6, 0.3, 1]);
  box(1, [0, -0.5, 40], [4, 1, 200], [0.5, 0.5, 0.55, 1]);
  for (let i = 0; i + 2 < boxes; i++) {
    const wall = Math.floor(i / 77), row = Math.floor((i % 77) / 11), column = i % 11;
    box(i + 2, [(column - 5) * 0.51, (row + 0.5) * 0.14, 8 + 10 * wall], [0.5, 0.14, 0.25],
        [0.5 + 0.1 * (i % 5), 0.3, 0.25, 1]);
  }

  gl.bindVertexArray(gl.createVertexArray());
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(cube), gl.STATIC_DRAW);
  gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 24, 0);
  gl.vertexAttribPointer(1, 3, gl.FLOAT, false, 24, 12);
  gl.enableVertexAttribArray(0);
  gl.enableVertexAttribArray(1);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  for (let a = 0; a < 5; a++) {
    gl.vertexAttribPointer(2 + a, 4, gl.FLOAT, false, 80, a * 16);
    gl.vertexAttribDivisor(2 + a, 1);
    gl.enableVertexAttribArray(2 + a);
  }
  gl.useProgram(program);
  const uniform = (name) => gl.getUniformLocation(program, name);
  gl.uniformMatrix4fv(uniform("uViewProjection"), false, viewProjection(width / height));
  gl.uniform3f(uniform("uEye"), 0, 3, -5);
  gl.uniform3f(uniform("uToSun"), 0.3, 0.8, -0.5);
  gl.uniform3f(uniform("uSun"), 0.7, 0.7, 0.65);
  gl.uniform3f(uniform("uSkyAmbient"), 0.5, 0.55, 0.6);
  gl.uniform3f(uniform("uGroundAmbient"), 0.3, 0.3, 0.25);
  gl.uniform3f(uniform("uFogColour"), 0.6, 0.8, 1);
  gl.uniform2f(uniform("uFog"), 30, 1 / 30);
  gl.enable(gl.DEPTH_TEST);
  gl.enable(gl.CULL_FACE);
  gl.frontFace(gl.CW);

  // perspective(60°, aspect, 0.3, 60) * lookAt((0,3,-5), (0,0,12), up), column-major as GL takes it.
  function viewProjection(aspect) {
    const eye = [0, 3, -5], centre = [0, 0, 12];
    const normalize = (a) => { const l = Math.hypot(...a); return a.map((x) => x / l); };
    const f = normalize(centre.map((c, k) => c - eye[k]));
    const s = normalize(cross(f, [0, 1, 0]));
    const u = cross(s, f);
    const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const view = [s[0], u[0], -f[0], 0, s[1], u[1], -f[1], 0, s[2], u[2], -f[2], 0,
                  -dot(s, eye), -dot(u, eye), dot(f, eye), 1];
    const t = 1 / Math.tan(Math.PI / 6), near = 0.3, far = 60;
    const projection = [t / aspect, 0, 0, 0, 0, t, 0, 0, 0, 0, -(far + near) / (far - near), -1,
                        0, 0, -(2 * far * near) / (far - near), 0];
    const product = new Float32Array(16);
    for (let c = 0; c < 4; c++) {
      for (let r = 0; r < 4; r++) {
        let sum = 0;
        for (let k = 0; k < 4; k++) sum += projection[k * 4 + r] * view[c * 4 + k];
        product[c * 4 + r] = sum;
      }
    }
    return product;
  }

  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;
  return new Promise((resolve) => {
    const intervals = [];
    let last = null;
    let drawn = 0;
    const pixel = new Uint8Array(4);
    const draw = (now) => {
      if (last !== null) intervals.push(now - last);
      last = now;
      gl.viewport(0, 0, width, height);
      gl.clearColor(0.6, 0.8, 1, 1);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      gl.bufferData(gl.ARRAY_BUFFER, instances, gl.STREAM_DRAW);
      gl.drawArraysInstanced(gl.TRIANGLES, 0, 36, boxes);
      // Without the browser's frame limit its callbacks come far faster than SwiftShader draws;
      // reading a pixel back waits for the drawing, as a window's buffer swap does (WebGL's
      // gl.finish() only flushes).
      if (wait) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      if (++drawn < frames) {
        requestAnimationFrame(draw);
      } else {
        resolve({frames: intervals.length, medianMs: median(intervals)});
      }
    };
    requestAnimationFrame(draw);
  });
}

// Draws the bare boxes in a fresh page of the browser and returns {frames, medianMs}; with wait,
// each frame waits for its drawing.
export async function bareInstancedInPage(browser, {boxes = 920, frames = 1200, width = 540, height = 960,
                                                   attributes = {}, wait = false} = {}) {
  const page = await browser.newPage();
  try {
    await page.setViewport({width, height, deviceScaleFactor: 1});
    const context = {alpha: false, antialias: false, depth: true, stencil: false, ...attributes};
    // Started, then polled: a long wait inside the page would run into the protocol's timeout.
    await page.evaluate((draw, options) => {
      window.bareResult = null;
      new Function("return " + draw)()(options).then((result) => { window.bareResult = result; },
                                                   (error) => { window.bareResult = {error: error.message}; });
    }, drawBoxes.toString(), {shaders: shaderSources(), boxes, frames, width, height, attributes: context, wait});
    let result = null;
    while (!(result = await page.evaluate(() => window.bareResult))) {
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    if (result.error) throw new Error("the bare page: " + result.error);
    return result;
  } finally {
    await page.close();
  }
}
