#include "app/Version.h"

#include <cstdio>

int main() {
    std::printf("brimful %s\n", app::Version());
    return 0;
}
