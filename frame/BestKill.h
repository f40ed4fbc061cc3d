#pragma once
// The best number of kills in one endless run, under "BESTKILL"; it is never lowered.

// Stores `kills` when it beats the stored best. Returns whether it did (a new best, to be
// submitted and shown). Does not save: the caller saves after its group of writes.
bool RecordBestKill(int kills);
