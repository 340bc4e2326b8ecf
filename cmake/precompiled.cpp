// Compiles the precompiled header that the project's targets reuse; it has no code of its own.
