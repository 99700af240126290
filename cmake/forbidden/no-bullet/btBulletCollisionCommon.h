#error "Bullet belongs to the engine's physics (engine/physics/detail)"
