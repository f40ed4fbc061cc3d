// Benchmarks of the game and its platform layer; each file adds its own cases.
