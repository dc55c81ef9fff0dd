#pragma once

// Creates the four windows in their order and runs the event loop.
int run_application(int argc, char** argv);
