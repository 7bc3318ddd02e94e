import Kestrova.Screens.Store

// The icons of an offer's products: memberships sparkle, jokers glow from behind.
StoreItemVFXData {
    frontKinds: [1, 10, 11, 14]
    behindKinds: [3, 4, 5, 9, 13, 30]
}
