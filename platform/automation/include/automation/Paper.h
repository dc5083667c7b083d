#pragma once

enum class VqtPaperSize { Letter, Legal, A0, A1, A2, A3, A4, A, B, C, D, E, F, User };
enum class VqtPaperOrientation { Portrait, Landscape, BestFit };
