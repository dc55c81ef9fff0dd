#pragma once

// Gives the memory freed inside the program back to the system. The C library keeps the
// heap a large job grew (an export of a long log builds its files whole) for the next one;
// the program is otherwise small, and a contest night runs beside other programs.
void return_freed_memory();
