#pragma once
// The coin balance and the star total in memory, copied to and from the stored settings.
// Every change of the balance goes through AddCoin or SpendCoin, which store it and save at
// once; `coin` is there to be read.
class CoinManager {
public:
    static inline int coin = 0;
    static inline int totalStar = 0;

    // coin = stored "COIN".
    static void GetCoin();
    // Stores coin under "COIN" and saves.
    static void UpCoin();
    // Pays `amount` coins into the balance and stores it. The balance stops at the largest int
    // (what does not fit is dropped, with a warning); a negative amount is refused with a
    // warning and changes nothing.
    static void AddCoin(int amount);
    // Takes `price` coins from the balance and stores it when the balance covers it; false,
    // and nothing changes, when it does not. A negative price is refused with a warning.
    static bool SpendCoin(int price);
    // totalStar = stored "TOTALSTAR".
    static void GetToltalStar();
    // Stores totalStar under "TOTALSTAR" and saves.
    static void UpTotalStar();
};
