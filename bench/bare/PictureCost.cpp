// Preloaded (LD_PRELOAD) into a GL program, writes what each frame's picture cost the driver, one
// frame a line, to the file named by PICTURE_COST_FILE: the primitives generated, the fragment
// shader's invocations, the samples that passed the depth test (the driver's own counts, through
// ARB_pipeline_statistics_query and occlusion queries), and the bytes written into instance buffers
// (those read by an attribute with a divisor) and into buffers of any kind between two buffer swaps. Each
// frame's queries are read at its swap, waiting for the driver: the figures are counts, not times.
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizeiptr = std::intptr_t;
using GLintptr = std::intptr_t;

constexpr GLenum kPrimitivesGenerated = 0x8C87;
constexpr GLenum kFragmentShaderInvocations = 0x82F4;
constexpr GLenum kSamplesPassed = 0x8914;
constexpr GLenum kQueryResult = 0x8866;
constexpr GLenum kArrayBuffer = 0x8892;
constexpr GLenum kArrayBufferBinding = 0x8894;
constexpr GLenum kAttributeBufferBinding = 0x889F;
constexpr GLenum kQueryTargets[] = {kPrimitivesGenerated, kFragmentShaderInvocations, kSamplesPassed};
constexpr int kQueries = 3;

using DlsymFunction = void* (*)(void*, const char*);
using GetProcFunction = void* (*)(const unsigned char*);
using SwapFunction = void (*)(void*, unsigned long);
using MakeCurrentFunction = int (*)(void*, unsigned long, void*);
using DivisorFunction = void (*)(GLuint, GLuint);
using BufferDataFunction = void (*)(GLenum, GLsizeiptr, const void*, GLenum);
using BufferSubDataFunction = void (*)(GLenum, GLintptr, GLsizeiptr, const void*);

struct Real {
  SwapFunction swap = nullptr;
  MakeCurrentFunction makeCurrent = nullptr;
  DivisorFunction divisor = nullptr;
  BufferDataFunction bufferData = nullptr;
  BufferSubDataFunction bufferSubData = nullptr;
  GetProcFunction getProc = nullptr;
};

Real& RealFunctions() {
  static Real real;
  return real;
}

DlsymFunction RealDlsym() {
  static const auto real = reinterpret_cast<DlsymFunction>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
  return real;
}

// The query and state functions the wrappers need, looked up once a context is current.
struct Gl {
  void (*genQueries)(int, GLuint*) = nullptr;
  void (*beginQuery)(GLenum, GLuint) = nullptr;
  void (*endQuery)(GLenum) = nullptr;
  void (*queryResult)(GLuint, GLenum, std::uint64_t*) = nullptr;
  void (*getIntegerv)(GLenum, GLint*) = nullptr;
  void (*getAttribute)(GLuint, GLenum, GLint*) = nullptr;
  GLuint queries[kQueries] = {};
  bool ready = false;
};

template <typename Function>
void Look(Function& function, const char* name) {
  function =
      reinterpret_cast<Function>(RealFunctions().getProc(reinterpret_cast<const unsigned char*>(name)));
}

Gl& GlFunctions() {
  static Gl gl;
  if (!gl.ready && RealFunctions().getProc) {
    Look(gl.genQueries, "glGenQueries");
    Look(gl.beginQuery, "glBeginQuery");
    Look(gl.endQuery, "glEndQuery");
    Look(gl.queryResult, "glGetQueryObjectui64v");
    Look(gl.getIntegerv, "glGetIntegerv");
    Look(gl.getAttribute, "glGetVertexAttribiv");
    gl.ready = true;
  }
  return gl;
}

// Trivially destructible: the program may still draw while the statics of its exit are destroyed.
struct Frame {
  // By buffer name; the game's names stay small.
  std::array<bool, 1 << 16> instanceBuffers{};
  std::uint64_t instanceBytes = 0;
  std::uint64_t bufferBytes = 0;
  bool counting = false;
};

Frame& ThisFrame() {
  static Frame frame;
  return frame;
}

std::FILE* CostFile() {
  static std::FILE* const file = [] {
    const char* path = std::getenv("PICTURE_COST_FILE");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return file;
}

void CountedSwap(void* display, unsigned long drawable) {
  Gl& gl = GlFunctions();
  Frame& frame = ThisFrame();
  if (!gl.ready) {
    RealFunctions().swap(display, drawable);
    return;
  }
  if (frame.counting) {
    std::uint64_t counts[kQueries] = {};
    for (int i = 0; i < kQueries; ++i) {
      gl.endQuery(kQueryTargets[i]);
      gl.queryResult(gl.queries[i], kQueryResult, &counts[i]);
    }
    if (std::FILE* file = CostFile()) {
      std::fprintf(file, "%llu %llu %llu %llu %llu\n", static_cast<unsigned long long>(counts[0]),
                   static_cast<unsigned long long>(counts[1]), static_cast<unsigned long long>(counts[2]),
                   static_cast<unsigned long long>(frame.instanceBytes),
                   static_cast<unsigned long long>(frame.bufferBytes));
      std::fflush(file);
    }
  } else if (gl.queries[0] == 0) {
    gl.genQueries(kQueries, gl.queries);
  }
  RealFunctions().swap(display, drawable);
  for (int i = 0; i < kQueries; ++i) gl.beginQuery(kQueryTargets[i], gl.queries[i]);
  frame.instanceBytes = 0;
  frame.bufferBytes = 0;
  frame.counting = true;
}

// Mesa does not take a context with queries still running apart cleanly: they end while it is
// still current, and the next swap starts counting again.
int EndingMakeCurrent(void* display, unsigned long drawable, void* context) {
  Frame& frame = ThisFrame();
  if (frame.counting) {
    for (const GLenum target : kQueryTargets) GlFunctions().endQuery(target);
    frame.counting = false;
  }
  return RealFunctions().makeCurrent(display, drawable, context);
}

void MarkingDivisor(GLuint attribute, GLuint divisor) {
  RealFunctions().divisor(attribute, divisor);
  if (divisor == 0) return;
  GLint buffer = 0;
  GlFunctions().getAttribute(attribute, kAttributeBufferBinding, &buffer);
  if (static_cast<std::size_t>(buffer) < ThisFrame().instanceBuffers.size())
    ThisFrame().instanceBuffers[buffer] = true;
}

void CountWrite(GLenum target, GLsizeiptr bytes, const void* data) {
  if (!data) return;
  ThisFrame().bufferBytes += static_cast<std::uint64_t>(bytes);
  if (target != kArrayBuffer) return;
  GLint buffer = 0;
  GlFunctions().getIntegerv(kArrayBufferBinding, &buffer);
  Frame& frame = ThisFrame();
  if (static_cast<std::size_t>(buffer) < frame.instanceBuffers.size() && frame.instanceBuffers[buffer])
    frame.instanceBytes += static_cast<std::uint64_t>(bytes);
}

void CountedBufferData(GLenum target, GLsizeiptr bytes, const void* data, GLenum usage) {
  RealFunctions().bufferData(target, bytes, data, usage);
  CountWrite(target, bytes, data);
}

void CountedBufferSubData(GLenum target, GLintptr offset, GLsizeiptr bytes, const void* data) {
  RealFunctions().bufferSubData(target, offset, bytes, data);
  CountWrite(target, bytes, data);
}

template <typename Function>
void* Swapped(Function& real, void* found, Function wrapper) {
  real = reinterpret_cast<Function>(found);
  return reinterpret_cast<void*>(wrapper);
}

bool IsGetProc(const char* name) {
  return std::strcmp(name, "glXGetProcAddressARB") == 0 || std::strcmp(name, "glXGetProcAddress") == 0;
}

void* WrappedGetProc(const unsigned char* name);

// The look-up function itself may be looked up through the look-up function.
void* Wrapped(const char* name, void* found) {
  if (!found) return found;
  Real& real = RealFunctions();
  if (IsGetProc(name)) return Swapped(real.getProc, found, &WrappedGetProc);
  if (std::strcmp(name, "glXSwapBuffers") == 0) return Swapped(real.swap, found, &CountedSwap);
  if (std::strcmp(name, "glXMakeCurrent") == 0) return Swapped(real.makeCurrent, found, &EndingMakeCurrent);
  if (std::strcmp(name, "glVertexAttribDivisor") == 0) return Swapped(real.divisor, found, &MarkingDivisor);
  if (std::strcmp(name, "glBufferData") == 0) return Swapped(real.bufferData, found, &CountedBufferData);
  if (std::strcmp(name, "glBufferSubData") == 0)
    return Swapped(real.bufferSubData, found, &CountedBufferSubData);
  return found;
}

void* WrappedGetProc(const unsigned char* name) {
  return Wrapped(reinterpret_cast<const char*>(name), RealFunctions().getProc(name));
}

}  // namespace

extern "C" void* dlsym(void* handle, const char* name) { return Wrapped(name, RealDlsym()(handle, name)); }
