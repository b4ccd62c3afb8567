#!/usr/bin/env python3
"""Draws the 18 x 18 menu icons of the main window into app/ui/frame/icons/.

Plain pixel drawing (no imaging library needed); run again after changing a picture."""
import math
import os
import struct
import zlib

SIZE = 18
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "ui", "frame", "icons")


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill=None, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                on_edge = x in (x0, x1) or y in (y0, y1)
                if on_edge and edge:
                    self.dot(x, y, edge)
                elif fill:
                    self.dot(x, y, fill)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def disc(self, cx, cy, r, fill, edge=None):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if edge and r - 1 <= d <= r:
                    self.dot(x, y, edge)
                elif d < r - 1 or (not edge and d <= r):
                    self.dot(x, y, fill)

    def save(self, name):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png)


BLUE, DARK_BLUE, WHITE = (52, 120, 200, 255), (20, 60, 130, 255), (255, 255, 255, 255)
YELLOW, BROWN, GREY = (245, 200, 70, 255), (160, 110, 30, 255), (110, 110, 110, 255)
PAPER, RED, GREEN = (250, 250, 250, 255), (205, 40, 40, 255), (40, 150, 60, 255)


def language():
    c = Canvas()
    c.disc(9, 9, 8, BLUE, DARK_BLUE)
    c.line(9, 2, 9, 15, WHITE)
    c.line(2, 9, 15, 9, WHITE)
    for y in range(3, 16):
        dx = round(3.5 * math.sqrt(max(0.0, 1 - ((y + 0.5 - 9) / 7) ** 2)))
        c.dot(9 - dx, y, WHITE)
        c.dot(9 + dx, y, WHITE)
    c.save("language")


def about():
    c = Canvas()
    c.disc(9, 9, 8, BLUE, DARK_BLUE)
    c.rect(8, 4, 9, 5, WHITE)
    c.rect(8, 7, 9, 13, WHITE)
    c.rect(7, 13, 10, 13, WHITE)
    c.save("about")


def open_folder():
    c = Canvas()
    c.rect(1, 4, 6, 5, YELLOW, BROWN)
    c.rect(1, 5, 14, 14, YELLOW, BROWN)
    for i in range(6):
        c.line(3 + i // 3, 8 + i, 17 - i // 3, 8 + i, YELLOW)
    c.line(3, 8, 17, 8, BROWN)
    c.line(3, 8, 1, 14, BROWN)
    c.line(17, 8, 14, 14, BROWN)
    c.save("open")


def exit_door():
    c = Canvas()
    c.rect(2, 1, 10, 16, (200, 160, 110, 255), BROWN)
    c.dot(8, 9, BROWN)
    c.line(9, 9, 16, 9, RED)
    c.line(9, 8, 16, 8, RED)
    c.line(13, 5, 16, 8, RED)
    c.line(13, 12, 16, 9, RED)
    c.save("exit")


def sheet(c, x, y):
    c.rect(x, y, x + 9, y + 11, PAPER, GREY)


def copy_table():
    c = Canvas()
    sheet(c, 1, 1)
    sheet(c, 7, 5)
    for yy in (8, 11, 14):
        c.line(8, yy, 15, yy, BLUE)
    c.line(11, 6, 11, 15, BLUE)
    c.save("copy_table")


def copy_graph():
    c = Canvas()
    sheet(c, 1, 1)
    sheet(c, 7, 5)
    for x in range(8, 16):
        c.dot(x, round(11 - 3.5 * math.sin((x - 8) / 7 * math.pi)), RED)
    c.save("copy_graph")


def export_graph():
    c = Canvas()
    c.rect(0, 2, 15, 14, PAPER, DARK_BLUE)
    c.line(1, 13, 14, 13, GREY)
    c.line(1, 3, 1, 13, GREY)
    prev = None
    for x in range(2, 15):
        y = round(12 - 8 * (1 - math.exp(-(x - 2) / 4)))
        if prev:
            c.line(prev[0], prev[1], x, y, GREEN)
        prev = (x, y)
    c.line(12, 16, 17, 16, RED)
    c.line(17, 16, 15, 14, RED)
    c.line(17, 16, 15, 17, RED)
    c.save("export_graph")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for draw in (language, about, open_folder, exit_door, copy_table, copy_graph, export_graph):
        draw()
