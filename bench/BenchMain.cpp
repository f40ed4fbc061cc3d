// Benchmarks of the game and its platform layer; each file adds its own cases.
// main() comes from benchmark_main, so every registered case runs and takes its flags.
