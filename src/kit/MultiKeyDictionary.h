#pragma once
// A two-level map: K1 -> (K2 -> V). It is the outer map itself, with one addition: ContainsKey
// over both keys, which creates nothing. operator[] creates and keeps an empty inner map.
#include <map>

template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.find(key2) != it->second.end();
    }
};
