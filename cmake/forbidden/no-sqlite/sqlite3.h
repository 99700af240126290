#error "SQLite belongs to the engine: use engine::SettingsStore"
