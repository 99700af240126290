// The desktop links Debian's compiled stb; the browser build compiles the PNG writer it uses.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
