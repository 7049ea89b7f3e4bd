#!/usr/bin/env python3
"""Window pictures for the window tests, without any imaging library.

    xwd_png.py DUMP.xwd OUT.png        # an xwd dump of the window as a PNG

Also imported: read_xwd(path) gives (width, height, rows of (r, g, b) tuples).
Reads the 24/32-bit ZPixmap dumps that xwd writes from an Xvfb screen of depth 24.
"""
import struct
import sys
import zlib


class XwdImage:
    """Pixels of an xwd dump, read one at a time (a whole decode is slow in Python)."""

    def __init__(self, path):
        data = open(path, "rb").read()
        header = struct.unpack(">25I", data[:100])
        header_size, version, pixmap_format = header[:3]
        self.width, self.height = header[4], header[5]
        bits_per_pixel, self.stride = header[11], header[12]
        assert version == 7 and pixmap_format == 2, "not a ZPixmap xwd dump"
        assert bits_per_pixel == 32, f"unexpected {bits_per_pixel} bits a pixel"
        self.fmt = "<I" if header[7] == 0 else ">I"
        self.shifts = [(m & -m).bit_length() - 1 for m in header[14:17]]
        self.offset = header_size + header[19] * 12
        self.data = data

    def pixel(self, x, y):
        (v,) = struct.unpack_from(self.fmt, self.data, self.offset + y * self.stride + x * 4)
        return tuple((v >> s) & 255 for s in self.shifts)


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask = header[14:17]
    ncolors = header[19]
    assert version == 7 and pixmap_format == 2, "not a ZPixmap xwd dump"
    assert bits_per_pixel in (24, 32), f"unexpected {bits_per_pixel} bits a pixel"
    pixels = data[header_size + ncolors * 12:]
    fmt = "<I" if byte_order == 0 else ">I"
    size = bits_per_pixel // 8

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
        values = [int.from_bytes(line[x * size:(x + 1) * size], "little" if byte_order == 0 else "big")
                  for x in range(width)]
        rows.append([((v >> rs) & 255, (v >> gs) & 255, (v >> bs) & 255) for v in values])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


if __name__ == "__main__":
    w, h, r = read_xwd(sys.argv[1])
    write_png(sys.argv[2], w, h, r)
