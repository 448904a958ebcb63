// The attributes window's tests run on the program's real start-up (the framework's dialog,
// grid and control units register in it), as the application's tests do.
#include "tests/app/AppTestSupport.cpp"
