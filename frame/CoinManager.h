#pragma once
// The coin balance and the star total in memory, copied to and from the stored settings.
// Changers add to `coin` and call UpCoin(), so every change is saved at once.
class CoinManager {
public:
    static inline int coin = 0;
    static inline int totalStar = 0;

    // coin = stored "COIN".
    static void GetCoin();
    // Stores coin under "COIN" and saves.
    static void UpCoin();
    // totalStar = stored "TOTALSTAR".
    static void GetToltalStar();
    // Stores totalStar under "TOTALSTAR" and saves.
    static void UpTotalStar();
};
