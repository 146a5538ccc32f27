// Freeing the copies a return no longer shows.
//
// A copy taken out of its form's list (a deleted slip, the extra copies of
// a return that was replaced) is retired: it stays alive for as long as
// anything may still point to it. releaseRetiredCopies finds which retired
// copies nothing reachable points to any more and frees them.
#pragma once

#include <cstddef>

namespace t1 {

// Frees every retired copy of both returns that no visible copy, no
// dependency link, no spouse, parent, child or owner link, and no list of
// the view or the review still reaches (directly or through another retired
// copy that is kept). A copy whose fields are the nodes of its form, the
// copy the form's start-up links name, and copies being built or restored
// are kept. Does nothing while a batch recalculation is open. Answers how
// many copies were freed.
size_t releaseRetiredCopies();

// How many copies both returns hold now, visible and retired.
size_t builtCopyCount();

} // namespace t1
