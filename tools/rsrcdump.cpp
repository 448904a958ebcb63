// Lists, copies and dumps the resources of a resource file.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "rsrcdump: no resource reader yet\n");
    return 1;
}
