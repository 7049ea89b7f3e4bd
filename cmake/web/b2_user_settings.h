// Box2D's settings for the web build: the defaults, but with 64-bit user data.
// A browser's pointers are 32 bits, and the physics keeps a collider's slot and
// generation (two 32-bit words) in the user data word.
#pragma once

#include <stdarg.h>
#include <stdint.h>

#define b2_lengthUnitsPerMeter 1.0f
#define b2_maxPolygonVertices 8

struct B2_API b2BodyUserData {
    b2BodyUserData() { pointer = 0; }
    uint64_t pointer;
};

struct B2_API b2FixtureUserData {
    b2FixtureUserData() { pointer = 0; }
    uint64_t pointer;
};

struct B2_API b2JointUserData {
    b2JointUserData() { pointer = 0; }
    uint64_t pointer;
};

// The game supplies these two (engine/physics2d/Box2DMemory.cpp).
B2_API void* b2Alloc_Default(int32 size);
B2_API void b2Free_Default(void* mem);

inline void* b2Alloc(int32 size) { return b2Alloc_Default(size); }
inline void b2Free(void* mem) { b2Free_Default(mem); }

B2_API void b2Log_Default(const char* string, va_list args);

inline void b2Log(const char* string, ...) {
    va_list args;
    va_start(args, string);
    b2Log_Default(string, args);
    va_end(args);
}
