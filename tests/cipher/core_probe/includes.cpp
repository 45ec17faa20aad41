// Compiled as the cipher core compiles its own files, with one header of another room: the core
// must not see it, so this never compiles (the probe tests expect the missing-header error).
#include HOMOPHON_PROBE_HEADER
