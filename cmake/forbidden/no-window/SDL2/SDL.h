#error "SDL belongs to the window's platform layer (src/app/desktop, src/app/web)"
