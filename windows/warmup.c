/* SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
 * SPDX-License-Identifier: MIT */

/* Run once in a new wine prefix before the tests, to completion: it does
 * what a first Windows program with windows and text makes wine do once
 * for the prefix (start its desktop and services, load the window and
 * graphics libraries, list the fonts into its font cache), so that no test
 * pays for it by being first. */
#include <windows.h>

static int CALLBACK count_font(const LOGFONTW *font, const TEXTMETRICW *metrics, DWORD type, LPARAM count)
{
    (void)font;
    (void)metrics;
    (void)type;
    ++*(int *)count;
    return 1;
}

int main(void)
{
    HWND window = CreateWindowExW(0, L"STATIC", L"warm-up", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                  NULL, NULL, GetModuleHandleW(NULL), NULL);
    HDC dc = GetDC(window);
    LOGFONTW all = {0};
    all.lfCharSet = DEFAULT_CHARSET;
    int fonts = 0;
    EnumFontFamiliesExW(dc, &all, count_font, (LPARAM)&fonts, 0);

    HFONT font = CreateFontW(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Tahoma");
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent;
    GetTextExtentPoint32W(dc, L"warm-up", 7, &extent);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return fonts > 0 ? 0 : 1;
}
