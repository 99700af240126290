// The baseline of bench/window-frames.sh: a bare program drawing N lit, fogged boxes with one
// instanced call a frame, as the game draws its primitives (its shaders, instance data streamed
// every frame), the ground and road under walls of bricks seen from the
// runner's camera. Prints the median frame time in the game's own words.
// Usage: bare_instanced [BOXES] [FRAMES] [WxH]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "app/sdl/render/ShaderSources.h"

namespace {

// The game's own lit, fogged mesh shaders, so both sides shade each pixel alike.
const std::string kVersion = "#version 330 core\n";
// GLSL accepts #version only ahead of all other source, so the version string leads. The fog
// function precedes the mesh code because a GLSL function must be declared before it is called.
const std::string kVertexShader = kVersion + std::string(app::kMeshVertexShader);
const std::string kFragmentShader =
    kVersion + std::string(app::kFogFunction) + std::string(app::kMeshFragmentShader);

// Its memory layout is the vertex format: five vec4s, 80 bytes, which main maps in this order onto
// attributes 2 to 6. A field added, moved or resized needs the attribute loop changed with it.
// Only three rows of the model matrix are kept, since the fourth of a move and scale is 0, 0, 0,
// 1.
struct Instance {
  glm::vec4 rows[3];
  glm::vec4 colour;
  glm::vec4 emission;
};

GLuint Compile(GLenum kind, const std::string& text) {
  const GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// A unit cube as 36 vertices of position and normal, outward faces clockwise as the game's are.
std::vector<float> Cube() {
  std::vector<float> data;
  const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Any axis but the normal's own will do: one parallel to n would make the cross product zero
    // and flatten the face.
    const glm::vec3 u = n.x != 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 v = glm::cross(n, u);
    // Two triangles share the diagonal from n - u - v to n + u + v. These corners lie at -1 or 1
    // on each axis, so the halving below gives a cube of side 1 centred on the origin, which Box
    // can scale straight to a size.
    const glm::vec3 corners[] = {n - u - v, n + u - v, n + u + v, n - u - v, n + u + v, n - u + v};
    for (const glm::vec3& c : corners) data.insert(data.end(), {c.x / 2, c.y / 2, c.z / 2, n.x, n.y, n.z});
  }
  return data;
}

Instance Box(glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
  // glm stores columns, so the transpose makes rows[i] a true row with the move in its w. The
  // ground's second row is 0, 1, 0, -0.6.
  const glm::mat4 rows = glm::transpose(glm::scale(glm::translate(glm::mat4(1), at), size));
  return {{rows[0], rows[1], rows[2]}, colour, {}};
}

// The ground and the road under the whole view, then walls of 0.5 x 0.14 x 0.25 bricks, 7 rows
// by 11, every 10 units along the road from 8 ahead.
std::vector<Instance> Bricks(int count) {
  // With a height of 1 the ground's top lies at -0.1 and the road's at 0, so the road shows above
  // it without depth fighting, and the lowest bricks stand on the road.
  std::vector<Instance> bricks{Box({0, -0.6f, 40}, {200, 1, 200}, {0.35f, 0.6f, 0.3f, 1}),
                               Box({0, -0.5f, 40}, {4, 1, 200}, {0.5f, 0.5f, 0.55f, 1})};
  // The two slabs count towards the total. The default 857 leaves 855 bricks: 11 full walls of 77
  // and 8 bricks of a twelfth.
  for (int i = 0; i + 2 < count; ++i) {
    // Brick 100 is in wall 1, row 2 (23 / 11), column 1. The column needs no i % 77 first, because
    // 77 is a multiple of 11.
    const int wall = i / 77;
    const int row = i % 77 / 11;
    const int column = i % 11;
    // Columns are 0.51 apart for bricks 0.5 wide, leaving gaps of 0.01 with column 5 centred on
    // the road; rows touch.
    const glm::vec3 at{(static_cast<float>(column) - 5) * 0.51f, (static_cast<float>(row) + 0.5f) * 0.14f,
                       8 + 10.0f * static_cast<float>(wall)};
    const float shade = 0.5f + 0.1f * static_cast<float>(i % 5);
    bricks.push_back(Box(at, {0.5f, 0.14f, 0.25f}, {shade, 0.3f, 0.25f, 1}));
  }
  return bricks;
}

}  // namespace

int main(int argc, char** argv) {
  const int boxes = argc > 1 ? std::atoi(argv[1]) : 857;
  const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
  int width = 540;
  int height = 960;
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bare instanced", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  // Asks for swaps in step with the display, so where this is honoured the median cannot fall much
  // below the refresh period.
  SDL_GL_SetSwapInterval(1);

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  const std::vector<float> cube = Cube();
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(), GL_STATIC_DRAW);
  // The call records the buffer bound at this moment in the vertex array, so binding the instance
  // buffer later leaves attributes 0 and 1 on the cube.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // Stays bound to the end: the glBufferData in the frame loop writes into whatever is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
  for (GLuint a = 0; a < 5; ++a) {
    glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(a * sizeof(glm::vec4)));
    // Advances the attribute once per box instead of once per vertex.
    glVertexAttribDivisor(2 + a, 1);
    glEnableVertexAttribArray(2 + a);
  }
  const std::vector<Instance> bricks = Bricks(boxes);
  const glm::vec3 eye{0, 3, -5};
  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(height), 0.3f, 60.0f) *
      glm::lookAt(eye, glm::vec3(0, 0, 12), glm::vec3(0, 1, 0));
  // glUniform calls act on the program in use, so this must come before them.
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(glGetUniformLocation(program, "uEye"), 1, glm::value_ptr(eye));
  glUniform3f(glGetUniformLocation(program, "uToSun"), 0.3f, 0.8f, -0.5f);
  glUniform3f(glGetUniformLocation(program, "uSun"), 0.7f, 0.7f, 0.65f);
  glUniform3f(glGetUniformLocation(program, "uSkyAmbient"), 0.5f, 0.55f, 0.6f);
  glUniform3f(glGetUniformLocation(program, "uGroundAmbient"), 0.3f, 0.3f, 0.25f);
  // The same colour as glClearColor below, so fully fogged boxes merge into the background.
  glUniform3f(glGetUniformLocation(program, "uFogColour"), 0.6f, 0.8f, 1);
  glUniform2f(glGetUniformLocation(program, "uFog"), 30, 1.0f / 30);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);

  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  Clock::time_point last = Clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    // Events are drained and dropped to keep the window responsive; closing it does not end the
    // run, only the frame count does.
    while (SDL_PollEvent(&event)) {
    }
    glViewport(0, 0, width, height);
    glClearColor(0.6f, 0.8f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Respecifies the whole store although the boxes never change, so each frame pays for the
    // upload. It also lets the driver hand out new memory rather than wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bricks.size() * sizeof(Instance)), bricks.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 36, boxes);
    SDL_GL_SwapWindow(window);
    const Clock::time_point now = Clock::now();
    // The first interval is left out because it starts before any swap and takes in first-use
    // work. 600 frames give 599 times.
    if (frame > 0) times.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  std::sort(times.begin(), times.end());
  // For an even count this is the upper of the two middle times. With fewer than two frames there
  // are no times and it prints 0.00.
  std::printf("frames %zu: median %.2f ms\n", times.size(), times.empty() ? 0.0 : times[times.size() / 2]);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
