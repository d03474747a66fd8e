#pragma once

// Heap allocations made by the calling thread so far (every operator new counts).
long AllocationsSoFar();
