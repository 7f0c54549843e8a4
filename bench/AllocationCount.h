#pragma once

// Every operator new of the benchmark binary so far (for "allocates nothing" figures).
long long AllocationCount();
