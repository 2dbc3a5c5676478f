#pragma once
// Included from the loop, includes nothing: not part of any cycle.
